#pragma once

#include "core/app/Log.h"

class QPlainTextEdit;

// The main window's log as a listener of the core's log lines.
class LogView : public Log
{
public:
    explicit LogView(QPlainTextEdit *memo) : m_memo(memo) {}
    void append(const QString &line) override;
    // Many lines in one edit of the text: each append costs the widget a
    // pass over its layout, which made a long echo of the conversion slow.
    void appendLines(const QStringList &lines) override;

private:
    QPlainTextEdit *m_memo;
};
