#pragma once

#include "core/reading/SourceText.h"

#include <QDateTime>
#include <QString>

// The text of a file as one step read it, kept for a later step that needs
// the same file: that step takes it instead of reading the file again, as
// long as the file looks as it did just before it was read (same size, same
// times of last change of contents and of status).
class KeptText
{
public:
    // Notes what the file at `path` looks like now, before it is read.
    void noteFile(const QString &path);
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
    qint64 m_size = -1;
    QDateTime m_modified;
    QDateTime m_statusChanged;
    SourceText m_lines;
};
