// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/roles/ColumnLayout.h"

class Log;
class SourceText;
struct ConversionState;

// What the search for the header line of one export file found.
struct HeaderSearch
{
    enum class Outcome {
        Found,      // `layout` holds the header's columns
        NoHeader,   // no line qualifies
        NoDataLine, // the header is the file's last line
    };
    Outcome outcome = Outcome::NoHeader;
    // The header's line number (1-based) when found.
    int headerLine = 0;
    ColumnLayout layout;

    bool found() const { return outcome == Outcome::Found; }
};

// Finds the header line of one export file: the first line that splits into
// three or more fields and whose lower-cased text contains the three header
// words of `state`, and reads the role columns from its headings with the
// role words.
HeaderSearch FindHeader(const SourceText &lines, const ConversionState &state, Log &log);
