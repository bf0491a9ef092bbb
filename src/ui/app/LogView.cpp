#include "ui/app/LogView.h"

#include <QPlainTextEdit>

void LogView::append(const QString &line)
{
    m_memo->appendPlainText(line);
}

void LogView::appendLines(const QStringList &lines)
{
    // Log lines hold no line breaks (the loader splits at every CR and LF),
    // so the joined text becomes exactly one paragraph a line.
    if (!lines.isEmpty())
        m_memo->appendPlainText(lines.join(u'\n'));
}
