// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/LogView.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

LogView::LogView(QPlainTextEdit *memo, int maxLines)
    : m_memo(memo)
    , m_maxLines(qMax(2, maxLines))
{
    // An undo history of the log would keep every line ever appended, and
    // every line dropped, for as long as the program runs.
    m_memo->document()->setUndoRedoEnabled(false);
}

QString LogView::droppedLinesNote() const
{
    return QCoreApplication::translate("LogView", "*** Older lines were dropped; the log keeps the last %1.")
        .arg(m_maxLines);
}

void LogView::append(const QString &line)
{
    m_memo->appendPlainText(line);
    dropOldestLines();
}

void LogView::appendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // Lines that would be dropped at once are never laid out.
    const QStringList kept = lines.size() > m_maxLines ? lines.mid(lines.size() - m_maxLines) : lines;
    // Log lines hold no line breaks (the loader splits at every CR and LF),
    // so the joined text becomes exactly one paragraph a line.
    m_memo->appendPlainText(kept.join(u'\n'));
    dropOldestLines();
}

// Removes the oldest lines past the limit in one edit at the top of the
// document; the layout of the lines that stay is not redone. The note of
// the drop takes the first line and stays there.
void LogView::dropOldestLines()
{
    QTextDocument *document = m_memo->document();
    const int excess = document->blockCount() - m_maxLines;
    if (excess <= 0)
        return;
    const QString note = droppedLinesNote();
    const bool noted = document->firstBlock().text() == note;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (noted) {
        // Lines 1 to `excess` go; the note stays.
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    } else {
        // Lines 0 to `excess` become the note.
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(note);
    }
    cursor.endEditBlock();
}

QString LogView::text() const
{
    QString text;
    for (QTextBlock block = m_memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        text += block.text();
        text += u'\n';
    }
    return text;
}
