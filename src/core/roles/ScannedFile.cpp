// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/ScannedFile.h"

#include "core/platform/SpareStore.h"

// Carries one file's text and line records from the check to the conversion. noteFile() resets
// everything, so it comes before startRecords() and the keeping of the text; takeText() then lends
// that text until giveBackText().
void ScannedFile::noteFile(int index, const QString &path, const FileIdentity &identity)
{
    *this = ScannedFile();
    fileIndex = index;
    m_path = path;
    m_identity = identity;
}

void ScannedFile::startRecords(const ColumnLayout &header, char16_t separator, qsizetype lineCount)
{
    layout = header;
    csvSeparator = separator;
    // Zeroed, not written: each thread touches the part it records.
    records = ZeroedArray<LineRecord>(size_t(lineCount) + 1);
    comments = CommentNotes();
    // Tags index this table directly, so MaxTag itself needs an entry.
    tagKinds = ZeroedArray<TagKind>(size_t(MaxTag) + 1);
}

bool ScannedFile::takeText(const QString &path, SourceText &text)
{
    // A file cut short since, even while mapped, has another identity.
    const bool same = m_identity.exists() && path == m_path && !m_text.isEmpty() && IdentityOf(path) == m_identity;
    // A refused take clears this too, so a text lent earlier can no longer be given back.
    m_lent = same;
    if (!same) {
        m_text.clear();
        return false;
    }
    text = std::move(m_text);
    m_text.clear();
    return true;
}

void ScannedFile::giveBackText(const QString &path, SourceText &&text)
{
    // Otherwise `text` is not moved from and stays with the caller.
    if (m_lent && path == m_path)
        m_text = std::move(text);
    m_lent = false;
}

void ScannedFile::release()
{
    *this = ScannedFile();
    SpareStore::drop();
}
