#pragma once

#include "core/app/Log.h"

class QPlainTextEdit;

// The main window's log as a listener of the core's log lines.
class LogView : public Log
{
public:
    explicit LogView(QPlainTextEdit *memo) : m_memo(memo) {}
    void append(const QString &line) override;

private:
    QPlainTextEdit *m_memo;
};
