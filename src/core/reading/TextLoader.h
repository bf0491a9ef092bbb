// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/reading/SourceText.h"

#include <QString>

class QIODevice;
class Prompter;

// What the first bytes of a file say about its encoding.
enum class EncodingKind { None, Utf8, Utf32LE, Utf32BE, Utf16LE, Utf16BE, Rtf };

// Reads the first four bytes of `file` (open for reading at its first byte)
// and classifies them. For None, Utf8, Utf16LE and Utf16BE the device is left
// at the first byte after the byte-order mark.
EncodingKind DetectEncoding(QIODevice &file);

// What came of loading a file.
struct LoadResult
{
    enum class Status {
        Loaded,  // every line was read
        Failed,  // the file could not be read or its encoding is not supported; a message box said which
        Stopped, // the user stopped the reading at a UTF-16 character above U+00FF
    };
    Status status = Status::Failed;
    // How many UTF-16 characters above U+00FF were left out.
    qint64 droppedCharacters = 0;
    // A workbook that was not read (Failed, with no message box): the
    // problem the check logs in place of "is corrupted.".
    QString notReadText;
    // A workbook with values on other sheets than the first: the note the
    // check logs before the file's other lines.
    QString sheetsNote;

    explicit operator bool() const { return status == Status::Loaded; }
};

// Reads the export file `fileName` (a full path) into `lines`.
// - UTF-8 (marked, or unmarked but wholly valid UTF-8 with characters beyond
//   ASCII) is reduced to the ANSI code page; other unmarked files are read in
//   that page; UTF-16 keeps U+0000..U+00FF.
// - A read error after opening is reported like a failure to open; Failed,
//   `lines` empty.
// - A file that cannot be opened: an information box with the system's
//   reason, "; the file is " and the bare file name; Failed, `lines` untouched.
// - A workbook (a ZIP archive, or a compound file) is read by the workbook
//   reader, its rows as lines (see LoadWorkbook).
// - UTF-32 and rich text: "UTF-32 and RTF not supported"; Failed, `lines` empty.
// - UTF-16 characters above U+00FF are dropped; with `WarnUnicode` the user is
//   asked first. Yes to All drops the rest of this file's without asking;
//   any answer but Yes or Yes to All stops the reading (Stopped, `lines`
//   holding what was read).
[[nodiscard]] LoadResult LoadTextFile(SourceText &lines, const QString &fileName, bool WarnUnicode, Prompter &prompter);

// The same, from a device open for reading at its first byte; `fileName`
// names it in messages.
[[nodiscard]] LoadResult LoadTextDevice(SourceText &lines, QIODevice &device, const QString &fileName, bool WarnUnicode,
                                        Prompter &prompter);

// A line's UTF-8 bytes decoded and reduced to the ANSI page, into
// `recoded`; false, with nothing done, for a line of ASCII alone (in a page
// that keeps ASCII as it is). For SourceText::rewriteLines.
bool RecodeUtf8Line(QByteArrayView line, QByteArray &recoded);

// The problem logged for a file of which `count` UTF-16 characters were
// dropped: "<file name without its folder>: <count> characters above U+00FF
// were dropped."
QString DroppedCharactersText(const QString &fileName, qint64 count);

// The problem logged for a file that could not be checked or converted
// because an allocation failed: "<file name without its folder> is too
// large to convert with the memory available."
QString TooLargeText(const QString &fileName);
