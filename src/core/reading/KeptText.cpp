// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/KeptText.h"

// Lends one file's text between steps: noteFile(), keep(), take(), then perhaps giveBack(). A new
// note or a refused take() forgets it all.
void KeptText::noteFile(const QString &path, const FileIdentity &identity)
{
    clear();
    m_path = path;
    m_identity = identity;
}

bool KeptText::take(const QString &path, SourceText &lines)
{
    // The file itself is looked at last, after the cheaper tests.
    const bool same = m_identity.exists() && path == m_path && !m_lines.isEmpty() && !m_lines.wasCut() &&
        IdentityOf(path) == m_identity;
    if (!same) {
        clear();
        return false;
    }
    lines = std::move(m_lines);
    m_lines.clear();
    m_lent = true;
    return true;
}

void KeptText::giveBack(const QString &path, SourceText &&lines)
{
    // noteFile() and clear() reset m_lent, so text lent before them is not kept.
    if (m_lent && path == m_path)
        m_lines = std::move(lines);
    m_lent = false;
}

void KeptText::clear()
{
    m_path.clear();
    m_identity = FileIdentity();
    m_lines.clear();
    m_lent = false;
}
