// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class Log;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct ConversionState;

// The words dialog: which column headings carry the seven roles, which
// words make a line the header line, and how the event types are spelled.
// "OK, proceed" stores all thirteen words lower-cased and closes the dialog
// when the time, behavior and event-type words are given; the close box
// abandons the Open (WordsAccepted stays false).
class TSelectObsWords : public QDialog
{
    Q_OBJECT
public:
    TSelectObsWords(ConversionState &state, Log &log, QWidget *parent = nullptr);

private slots:
    void OKButtonClick();

private:
    void FormCreate();
    void makeExplanation();
    void makeWordGrid();
    void makeRefusalLine();
    QLineEdit *addWordBox(const QString &objectName, const QString &label, const QString &text, int row,
                          int labelColumn);
    QLabel *addHeading(const QString &objectName, const QString &text, int row, int column);
    // The box of a word: a ColumnWord::Group and its index there.
    QLineEdit *boxOf(int group, int index) const;
    // Why OK was refused, as the log and the dialog say it.
    static QString missingWordsText();
    static QString howToGoOnText();
    static QString refusalText();

    ConversionState &m_state;
    Log &m_log;

    QGridLayout *m_grid = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *LbErxRole = nullptr;
    QLabel *LbObsHeading = nullptr;
    QLabel *lbTextHeaderLine = nullptr;
    QLabel *lbTextEventType = nullptr;
    // The thirteen word boxes (leTime, leSession, ... leTypePoint), in the
    // order of ColumnWords.
    std::array<QLineEdit *, 13> m_wordBoxes{};
    QLabel *lbRefused = nullptr;
    QPushButton *buOK = nullptr;
};
