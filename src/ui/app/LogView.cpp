#include "ui/app/LogView.h"

#include <QPlainTextEdit>

void LogView::append(const QString &line)
{
    m_memo->appendPlainText(line);
}
