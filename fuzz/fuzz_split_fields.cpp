// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary lines (one byte a character) through the field splitter, checked
// against a plain rendering of the rules that cuts a working copy of the line
// from the front, as slow as it is easy to follow. Every line is split twice:
// with the comma, and with the semicolon in its place; and the split of its
// bytes (as the identity page keeps them) must be the split of its text.

#include "core/app/Log.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/FieldSplitter.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

struct Plain
{
    QString rest;
    QChar separator;
    int count = 0;
    QStringList fields = QStringList(MaxFields + 1);
};

void PlainUnquoted(Plain &s)
{
    qsizetype at = s.rest.indexOf(s.separator);
    if (at < 0)
        at = s.rest.size();
    if (++s.count > MaxFields) {
        s.rest.clear();
        return;
    }
    s.fields[s.count] = s.rest.left(at);
    s.rest.remove(0, at + 1);
}

void PlainQuoted(Plain &s)
{
    s.rest.remove(0, 1);
    for (;;) {
        const qsizetype quote = s.rest.indexOf(u'"');
        const qsizetype pair = s.rest.indexOf(QLatin1String("\"\""));
        if (quote < 0 || pair < 0 || quote != pair)
            break;
        s.rest.replace(quote, 2, QLatin1String("\t\t"));
    }
    const qsizetype closing = s.rest.indexOf(u'"');
    if (closing < 0) {
        s.count = -1;
        s.rest.clear();
        return;
    }
    if (++s.count > MaxFields) {
        s.rest.clear();
        return;
    }
    QString field = s.rest.left(closing);
    for (qsizetype tabs; (tabs = field.indexOf(QLatin1String("\t\t"))) >= 0;)
        field.replace(tabs, 2, QLatin1String("\""));
    s.fields[s.count] = field;
    s.rest.remove(0, closing + 1);
    if (s.rest.isEmpty())
        return;
    if (s.rest.front() == s.separator) {
        s.rest.remove(0, 1);
        return;
    }
    s.count = -1;
    s.rest.clear();
}

Plain PlainSplit(const QString &line, char16_t csvSeparator)
{
    Plain s;
    s.rest = line;
    s.separator = csvSeparator;
    const bool tabs = line.contains(u'\t');
    const QChar separator = tabs ? QChar(u'\t') : s.separator;
    if (s.rest.isEmpty() || s.rest.back() == separator)
        s.rest.append(separator);
    while (!s.rest.isEmpty()) {
        if (tabs) {
            qsizetype at = s.rest.indexOf(u'\t');
            if (at < 0)
                at = s.rest.size();
            if (++s.count > MaxFields) {
                s.rest.clear();
                break;
            }
            s.fields[s.count] = s.rest.left(at);
            s.rest.remove(0, at + 1);
        } else if (s.rest.front() == u'"') {
            PlainQuoted(s);
        } else {
            PlainUnquoted(s);
        }
    }
    return s;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckSplit(const QString &line, char16_t separator)
{
    Fields fields;
    RecordingLog log;
    const int count = SplitFields(line, fields, log, separator);
    const Plain plain = PlainSplit(line, separator);

    Check(count == plain.count);
    Check(count == -1 || (count >= 1 && count <= MaxFields + 1));
    Check(log.lines.size() == ((count < 0 || count > MaxFields) ? 2 : 0));

    const QByteArray raw = line.toLatin1(); // the fields refer to it
    ByteFields bytes;
    RecordingLog bytesLog;
    Check(SplitFields(raw, bytes, bytesLog, CodePage::latin1(), char(separator)) == count);
    Check(bytesLog.lines == log.lines);
    if (count < 0)
        return;
    for (int i = 1; i <= MaxFields; ++i) {
        Check(fields[i] == (i <= count ? QStringView(plain.fields[i]) : QStringView()));
        Check(QString::fromLatin1(bytes[i]) == fields[i].toString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckSplit(line, u',');
    CheckSplit(line, u';');
    return 0;
}
