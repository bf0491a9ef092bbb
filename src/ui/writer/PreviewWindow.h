// SPDX-License-Identifier: GPL-3.0-or-later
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
class QSplitter;
class QModelIndex;
class QTabWidget;
class QTreeView;
class TimelinePicture;
class TimelineView;

// What a conversion would write, before it is saved: the "Timeline" tab
// draws one session at a time (chosen in the list) with the problems of the
// conversion listed under it, the "Text" tab shows the .erx exactly as it
// would be written. "Save picture..." writes the shown session, or every
// session one under another, as PNG or SVG. The window saves no .erx,
// changes nothing in the wizard and writes nothing into the log but the
// pictures it saves. It opens on most of the screen the first time, then
// at the size and place it was closed with.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    // `result` must hold the timeline (ConversionOptions::collectTimeline);
    // `conversionLog` is what the conversion logged, whose problems are
    // listed with those of the timeline.
    PreviewWindow(ConversionResult result, const QStringList &conversionLog, Dialogs &dialogs, Log &log,
                  QWidget *parent = nullptr);
    ~PreviewWindow() override;

    const ConversionResult &result() const { return m_result; }
    // The .erx as text, lines ended by LF; only its first `maxLines` lines
    // when that is not negative.
    QString erxText(qsizetype maxLines = -1) const;
    // The most lines the Text tab shows.
    static constexpr qsizetype ShownLines = 200000;

    // Keeps the window's size and place for the next preview.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void showSession(int row);
    void showProblem(const QModelIndex &index);
    void savePicture();
    void showCursorPosition();

private:
    QWidget *makeTimelineTab(const QStringList &conversionLog);
    QWidget *makeTextTab();
    QWidget *makeProblemList(const QStringList &conversionLog);
    void giveNamesTheirRoom();

    ConversionResult m_result;
    Dialogs &m_dialogs;
    Log &m_log;
    std::unique_ptr<TimelinePicture> m_picture;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_sessions = nullptr;
    QSplitter *m_sessionSplitter = nullptr;
    bool m_namesHaveRoom = false;
    TimelineView *m_view = nullptr;
    QTreeView *m_problems = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_cursorPosition = nullptr;
    QLabel *m_textCut = nullptr;
    QCheckBox *m_allSessions = nullptr;
};
