// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QString>

class CodeSet;
struct ConversionRun;

// The lines of the declaration block in the output code page, as
// WriteDeclaration makes it, listing `codes`; logs nothing.
QByteArrayList DeclarationLines(const ConversionRun &run, const QString &timestamp, const CodeSet &codes);
// Logs the lines of a declaration block when the run echoes its output,
// except the final empty line.
void EchoDeclaration(ConversionRun &run, const QByteArrayList &lines);

// Builds the declaration block (the converted-by line with `timestamp`, the
// time unit, every used code, the factors with their levels, " ;" and an
// empty line) and puts it at the top of OutputLines. Its lines reach the log
// as they are finished when ShowConvert is set, except the final empty line.
void WriteDeclaration(ConversionRun &run, const QString &timestamp);
