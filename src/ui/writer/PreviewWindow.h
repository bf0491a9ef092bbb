#pragma once

#include "core/writer/Convert.h"

#include <QDialog>

#include <memory>

class Dialogs;
class Log;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TimelinePicture;
class TimelineView;

// What a conversion would write, before it is saved: the "Timeline" tab
// draws one session at a time (chosen in the list), the "Text" tab shows
// the .erx exactly as it would be written. "Save picture..." writes the
// shown session, or every session one under another, as PNG or SVG. The
// window saves no .erx and changes nothing in the wizard.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    // `result` must hold the timeline (ConversionOptions::collectTimeline).
    PreviewWindow(ConversionResult result, Dialogs &dialogs, Log &log, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    const ConversionResult &result() const { return m_result; }
    // The .erx as text, lines ended by LF; only its first `maxLines` lines
    // when that is not negative.
    QString erxText(qsizetype maxLines = -1) const;
    // The most lines the Text tab shows.
    static constexpr qsizetype ShownLines = 200000;

private slots:
    void showSession(int row);
    void savePicture();
    void showCursorPosition();

private:
    QWidget *makeTimelineTab();
    QWidget *makeTextTab();

    ConversionResult m_result;
    Dialogs &m_dialogs;
    Log &m_log;
    std::unique_ptr<TimelinePicture> m_picture;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_sessions = nullptr;
    TimelineView *m_view = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_cursorPosition = nullptr;
    QLabel *m_textCut = nullptr;
    QCheckBox *m_allSessions = nullptr;
};
