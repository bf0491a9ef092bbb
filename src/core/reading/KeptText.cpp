/*
 * Lends one file's text from step to step, guarded by a record of the file's size and times.
 * noteFile() must come before keep(), since it empties everything; take() compares the record with
 * a fresh look.
 */
#include "core/reading/KeptText.h"

#include <QFileInfo>

namespace {

struct FileLook
{
    // Stays -1 when the path is no regular file; take() then refuses.
    qint64 size = -1;
    QDateTime modified;
    QDateTime statusChanged;
};

FileLook lookAt(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return {info.size(), info.fileTime(QFileDevice::FileModificationTime),
            info.fileTime(QFileDevice::FileMetadataChangeTime)};
}

} // namespace

void KeptText::noteFile(const QString &path)
{
    clear();
    const FileLook look = lookAt(path);
    m_path = path;
    m_size = look.size;
    m_modified = look.modified;
    m_statusChanged = look.statusChanged;
}

bool KeptText::take(const QString &path, SourceText &lines)
{
    bool same = false;
    if (m_size >= 0 && path == m_path && !m_lines.isEmpty() && !m_lines.wasCut()) {
        const FileLook look = lookAt(path);
        // Two invalid times could compare equal, which would prove nothing.
        same = look.size == m_size && look.modified == m_modified && look.statusChanged == m_statusChanged &&
            m_modified.isValid();
    }
    if (!same) {
        clear();
        return false;
    }
    // Path, size and times stay, for giveBack() and the next take() to check against.
    lines = std::move(m_lines);
    m_lines.clear();
    m_lent = true;
    return true;
}

void KeptText::giveBack(const QString &path, SourceText &&lines)
{
    // After a clear() or noteFile() since take(), the text is not kept.
    if (m_lent && path == m_path)
        m_lines = std::move(lines);
    m_lent = false;
}

void KeptText::clear()
{
    m_path.clear();
    m_size = -1;
    m_modified = QDateTime();
    m_statusChanged = QDateTime();
    m_lines.clear();
    m_lent = false;
}
