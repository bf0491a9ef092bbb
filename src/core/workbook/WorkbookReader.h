// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// What came of reading a workbook.
struct WorkbookResult
{
    enum class Status {
        Read,
        OldFormat,  // a compound file: an Excel 97-2003 or password-protected workbook
        Unreadable, // not a workbook that can be read; `reason` says why
    };
    Status status = Status::Unreadable;
    QString reason;
    // The first sheet's name, and how many other sheets hold a cell value.
    QString sheetName;
    int otherSheetsWithValues = 0;
    // How many rows (lines) were handed out.
    qint64 rows = 0;
    // Whether the sheet scanner read the first sheet (false when it gave it
    // up to QXmlStreamReader, or was not asked to read it).
    bool scanned = false;
};

// Gets one row at a time as UTF-8: its cells from column A to the last
// non-empty one, joined by tabs. Row k of the sheet is the k-th call: a
// missing row comes as an empty one.
using RowSink = std::function<void(QByteArrayView)>;
// Takes back every row handed out so far: the sheet is read again from its
// start.
using RowsRestart = std::function<void()>;

// How the first sheet's XML is read: by the sheet scanner, which gives the
// sheet to QXmlStreamReader on anything it does not read exactly as that
// would, or by QXmlStreamReader alone.
enum class SheetReading { Scanner, Plain };
#ifdef TALLOWICK_NO_SHEET_SCANNER
inline constexpr SheetReading DefaultSheetReading = SheetReading::Plain;
#else
inline constexpr SheetReading DefaultSheetReading = SheetReading::Scanner;
#endif

struct WorkbookReading
{
    SheetReading sheet = DefaultSheetReading;
    // For tests: when not 0, the parts are inflated in blocks of sizes
    // drawn from this seed, not in blocks of one size.
    quint32 blockSeed = 0;
};

// Reads the first sheet of the workbook in `device` (open for reading, at
// any position; `fileSize` is its size in bytes) row by row into `sink`,
// and looks at the other sheets only to learn whether they hold a value.
// The sheets are streamed, never held whole; the shared strings and the
// number formats are held. A workbook whose parts would inflate past 200
// times `fileSize`, or whose held parts would not fit in memory, is refused
// as Unreadable before it is read. Rows after the last one with a non-empty
// cell make no calls. On a failure part of the rows may have been handed out.
// The sheet scanner is used only with a `restart`, which it calls before
// the sheet is read again when it gives the sheet up.
[[nodiscard]] WorkbookResult ReadWorkbook(QIODevice &device, qint64 fileSize, const RowSink &sink,
                                          const RowsRestart &restart = {}, const WorkbookReading &reading = {});

// Whether `head` (a file's first bytes) begins as a ZIP archive does
// (PK 03 04), or as a compound file (D0 CF 11 E0 A1 B1 1A E1).
bool LooksLikeZip(QByteArrayView head);
bool LooksLikeCompoundFile(QByteArrayView head);

// How many times its file's size a workbook's parts may inflate to.
inline constexpr qint64 MaxInflation = 200;
