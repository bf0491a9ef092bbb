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

// Reads the export file `fileName` (a full path) into `lines`.
// - UTF-8 (marked, or unmarked but wholly valid UTF-8 with characters beyond
//   ASCII) is reduced to the ANSI code page; other unmarked files are read in
//   that page; UTF-16 keeps U+0000..U+00FF.
// - A read error after opening is reported like a failure to open; false,
//   `lines` empty.
// - A file that cannot be opened: an information box with the system's
//   reason, "; the file is " and the bare file name; false, `lines` untouched.
// - UTF-32 and rich text: "UTF-32 and RTF not supported"; false, `lines` empty.
// - UTF-16 characters above U+00FF are dropped; with `WarnUnicode` the user is
//   asked first, and any answer but Yes stops the reading (false, `lines`
//   holding what was read).
// `droppedCharacters`, when given, receives how many UTF-16 characters were dropped.
[[nodiscard]] bool LoadTextFile(SourceText &lines, const QString &fileName, bool WarnUnicode, Prompter &prompter,
                                qint64 *droppedCharacters = nullptr);

// The same, from a device open for reading at its first byte; `fileName`
// names it in messages.
[[nodiscard]] bool LoadTextDevice(SourceText &lines, QIODevice &device, const QString &fileName, bool WarnUnicode,
                                  Prompter &prompter, qint64 *droppedCharacters = nullptr);
