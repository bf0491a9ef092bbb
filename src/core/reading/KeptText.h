// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/FileIdentity.h"
#include "core/reading/SourceText.h"

#include <QString>

// The text of a file as one step read it, kept for a later step that needs
// the same file: that step takes it instead of reading the file again, as
// long as the file has the identity it had just before it was read.
class KeptText
{
public:
    // Notes the identity of the file at `path`, taken before it is read.
    void noteFile(const QString &path, const FileIdentity &identity);
    // Keeps `lines`, the text of the file noted last.
    void keep(SourceText &&lines) { m_lines = std::move(lines); }
    // Moves the kept text into `lines` when it is the text of `path` and the
    // file has not changed since it was noted; true then. Either way no
    // text is kept afterwards, until it is given back.
    [[nodiscard]] bool take(const QString &path, SourceText &lines);
    // Keeps again the text take() gave for `path`, for a later step (a
    // second conversion from the same wizard); it is taken only while the
    // file still looks as it did when first noted.
    void giveBack(const QString &path, SourceText &&lines);
    void clear();

private:
    bool m_lent = false; // the text was taken, and may be given back
    QString m_path;
    FileIdentity m_identity;
    SourceText m_lines;
};
