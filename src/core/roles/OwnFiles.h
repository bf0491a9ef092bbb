// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The files this program writes besides the .erx output itself, told from
// an export by their first line: a file of the wrong kind chosen among the
// exports (a session table saved as .txt beside them) is named for what it
// is rather than as an export without a header line.
enum class OwnFile {
    None,         // not one of the program's own files
    SessionTable, // the headings "File name", "Session name", "# lines"
    CodesFile,    // "Tallowick editted codes saved " and the date
    ConvertedErx, // "% File converted by Tallowick " and the date
};

// What a file is by its first line.
OwnFile RecogniseOwnFile(QStringView firstLine);
