#include "core/writer/ErxOutput.h"

#include "core/app/FileChecks.h"

#include "core/app/HugePages.h"
#include "core/reading/AnsiCodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>

namespace {

// Characters collected before a chunk is encoded.
constexpr qsizetype ChunkSize = 64 * 1024;
// Encoded chunks gather in blocks that double in size up to this one: a
// long output is held in few blocks, large enough for huge pages.
constexpr qsizetype MaxBlockSize = 8 << 20;

const QString LineEnd = QStringLiteral("\r\n");

} // namespace

QByteArray EncodeOutputText(QStringView text)
{
    return EncodeAnsi(text);
}

ErxOutput::ErxOutput(bool keepLines)
    : m_keepLines(keepLines)
{
}

void ErxOutput::appendLine(const QString &line)
{
    if (m_pending.capacity() < ChunkSize + 256)
        m_pending.reserve(ChunkSize + 256);
    m_pending += line;
    m_pending += LineEnd;
    ++m_bodyCount;
    if (m_keepLines)
        m_bodyLines.append(line);
    if (m_pending.size() >= ChunkSize)
        encodePending();
}

void ErxOutput::encodePending() const
{
    if (m_pending.isEmpty())
        return;
    const QByteArray bytes = EncodeOutputText(m_pending);
    m_pending.resize(0);
    if (m_body.isEmpty() || m_body.last().capacity() - m_body.last().size() < bytes.size()) {
        const qsizetype size = m_body.isEmpty() ? 4 * ChunkSize : qMin(MaxBlockSize, 2 * m_body.last().capacity());
        QByteArray block;
        ReserveLargeBuffer(block, qMax(size, bytes.size()));
        m_body.append(block);
    }
    m_body.last().append(QByteArrayView(bytes));
}

void ErxOutput::setDeclaration(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += LineEnd;
    }
    m_declaration = EncodeOutputText(text);
    m_declarationCount = lines.size();
    if (m_keepLines)
        m_declarationLines = lines;
}

QStringList ErxOutput::lines() const
{
    return m_declarationLines + m_bodyLines;
}

const QList<QByteArray> &ErxOutput::bodyChunks() const
{
    encodePending();
    return m_body;
}

qsizetype ErxOutput::byteCount() const
{
    qsizetype count = m_declaration.size();
    for (const QByteArray &chunk : bodyChunks())
        count += chunk.size();
    return count;
}

QByteArray ErxOutput::bytes() const
{
    QByteArray all;
    all.reserve(byteCount());
    all += m_declaration;
    for (const QByteArray &chunk : m_body)
        all += chunk;
    return all;
}

void ErxOutput::clear()
{
    m_declaration.clear();
    m_declarationCount = 0;
    m_declarationLines.clear();
    m_pending.clear();
    m_body.clear();
    m_bodyCount = 0;
    m_bodyLines.clear();
}

namespace {

bool writeParts(const QString &path, const QByteArray &head, const QList<QByteArray> &body, QString *errorText)
{
    QSaveFile file(path);
    errno = 0;
    bool ok = file.open(QIODevice::WriteOnly) && file.write(head) == head.size();
    for (const QByteArray &part : body) {
        if (!ok)
            break;
        ok = file.write(part) == part.size();
    }
    // The last buffered bytes reach the disk in flush(); QSaveFile's commit()
    // does not see a failure there (a full disk) and would put a cut-off file
    // in place of the old one, so flush first and check.
    if (ok)
        ok = file.flush();
    QString reason = WriteFailureReason(file, errno);
    if (ok) {
        errno = 0;
        ok = file.commit();
        reason = WriteFailureReason(file, errno);
    } else {
        file.cancelWriting();
    }
    if (!ok && errorText)
        *errorText = QCoreApplication::translate("SaveErxFile", "Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return ok;
}

} // namespace

bool SaveErxFile(const QString &path, const ErxOutput &output, QString *errorText)
{
    return writeParts(path, output.declarationBytes(), output.bodyChunks(), errorText);
}

bool SaveErxFile(const QString &path, const QStringList &lines, QString *errorText)
{
    ErxOutput output;
    for (const QString &line : lines)
        output.appendLine(line);
    return writeParts(path, QByteArray(), output.bodyChunks(), errorText);
}
