// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
struct ConversionState;

// The options dialog: how the fields of comma-separated exports are
// separated, and how codes, labels and factors become names.
// OK stores the choices in the state; the close box stores nothing.
class TOptionsTallowick : public QDialog
{
    Q_OBJECT
public:
    TOptionsTallowick(ConversionState &state, QWidget *parent = nullptr);

private slots:
    void ButtonOKClick();

private:
    void FormCreate();
    QButtonGroup *addChoiceGroup(const QString &objectName, const QString &caption, const QString &first,
                                 const QString &second);

    ConversionState &m_state;
    QButtonGroup *m_csvSeparator = nullptr;
    QComboBox *m_badCharList = nullptr;
    QButtonGroup *m_nameSep = nullptr;
    QButtonGroup *m_sessionSep = nullptr;
    QButtonGroup *m_codeSep = nullptr;
};
