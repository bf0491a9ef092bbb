// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class CodeSet;
class DeclaredCodes;
class LineTarget;
class Log;
struct ConversionRun;

// The codes a declaration lists, in order: how many, and the i-th as its
// length in characters and its bytes in the output code page (made into
// the buffer given when they are kept nowhere).
struct ListedCodes
{
    qsizetype count = 0;
    std::function<QByteArrayView(qsizetype i, qsizetype &units, QByteArray &buffer)> at;

    static ListedCodes of(const CodeSet &codes);
    static ListedCodes of(const DeclaredCodes &codes);
};

// Makes the declaration block listing `codes` (the converted-by line with
// `timestamp`, the time unit, every code, the factors with their levels,
// " ;" and an empty line) in the output code page, handing each line to
// `target` as it is finished: the block is never held here, however many
// codes it lists. `echo`, when given, logs each line too, except the final
// empty one.
void MakeDeclaration(const ConversionRun &run, const QString &timestamp, const ListedCodes &codes, LineTarget &target,
                     Log *echo = nullptr);
// Logs the declaration block listing `codes` when the run echoes its
// output, as WriteDeclaration logs it: for a declaration that went into
// the file before the sessions, whose echo comes after theirs. It is made
// again for the log rather than held through the conversion.
void EchoDeclaration(ConversionRun &run, const QString &timestamp, const ListedCodes &codes);

// Builds the declaration block from the codes the sessions used and puts it
// at the top of OutputLines. Its lines reach the log as they are finished
// when ShowConvert is set, except the final empty line.
void WriteDeclaration(ConversionRun &run, const QString &timestamp);
