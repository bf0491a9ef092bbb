#pragma once

class Log;
class SourceText;
struct ConversionState;

// Finds the header line of one export file: the first line that splits into
// three or more fields and whose lower-cased text contains the three header
// words. Returns its line number (1-based), -1 when there is none, -2 when it
// is the last line. On a positive result sets RoleColumns, ModifierColumns and
// ModifierColumnCount from the header's fields; on -2 leaves them as they were.
// `modifierColumnsFound` (when given) receives how many headings hold the
// modifier word, which may exceed the ten that are used.
int FindHeader(const SourceText &lines, ConversionState &state, Log &log, int *modifierColumnsFound = nullptr);
