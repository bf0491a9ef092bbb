#pragma once

#include <QString>

struct ConversionRun;

// Builds the declaration block (the converted-by line with `timestamp`, the
// time unit, every used code, the factors with their levels, " ;" and an
// empty line) and puts it at the top of OutputLines. Its lines reach the log
// as they are finished when ShowConvert is set, except the final empty line.
void WriteDeclaration(ConversionRun &run, const QString &timestamp);
