// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>

class CodePage;
class Log;

inline constexpr int MaxFields = 50;

// The fields of one line, numbered 1 to 50. An entry refers to the text of
// the line it was split from (the caller keeps that line alive while it
// reads the fields); a quoted field with doubled quotes has its own copy.
// Fields of Unicode text (Fields) or of a line's bytes in a single-byte code
// page (ByteFields).
template<typename View, typename Owned>
class BasicFields
{
public:
    // Field `number` (1..50); empty past the line's last field.
    View operator[](int number) const { return m_views[number]; }
    QString text(int number) const { return m_views[number].toString(); }

    void clear()
    {
        std::fill_n(m_views.begin(), m_highest + 1, View());
        m_highest = 0;
        m_endToEnd = false;
    }
    // Whether fields 1 to `number` are all of the line, each beginning one
    // unit after the one before ends (as a split at tabs or at unquoted
    // commas cuts them), known without looking.
    bool endToEndUpTo(int number) const { return m_endToEnd && number <= m_highest; }
    void setEndToEnd(bool endToEnd) { m_endToEnd = endToEnd; }
    // Empties entry `number` and every later one (for a split that has just
    // set every entry before it).
    void clearFrom(int number)
    {
        if (number <= m_highest)
            std::fill(m_views.begin() + number, m_views.begin() + m_highest + 1, View());
        m_highest = qMin(m_highest, number - 1);
    }
    void set(int number, View field)
    {
        m_views[number] = field;
        m_highest = qMax(m_highest, number);
    }
    // For a split that sets fields 1 to n in turn: put() each, without the
    // count set() keeps, then putUpTo(n) once.
    void put(int number, View field) { m_views[number] = field; }
    void putUpTo(int number) { m_highest = qMax(m_highest, number); }
    void setOwned(int number, Owned field)
    {
        m_endToEnd = false;
        m_owned[number] = std::move(field);
        set(number, View(m_owned[number]));
    }

private:
    std::array<View, MaxFields + 1> m_views{};
    // Splits 15 per cent faster than clearing all (bench_reading); tst_fieldsplitter entriesPastCountAreEmptied.
    int m_highest = 0; // no entry above it is set: clear() stops there
    bool m_endToEnd = false;
    std::array<Owned, MaxFields + 1> m_owned{};
};

using Fields = BasicFields<QStringView, QString>;
using ByteFields = BasicFields<QByteArrayView, QByteArray>;

// Cuts a line into fields: by tabs when it holds a tab, else by comma rules
// with quoted fields, `separator` (a comma, or the semicolon of exports made
// in European locales) in the place of the comma. Empties all 50 entries
// first. Returns -1 when the line breaks the comma rules, 1..50 for the
// number of fields, and 51 when it has more than 50 (the first 50 stored);
// both problems are logged.
int SplitFields(QStringView line, Fields &fields, Log &log, char16_t separator = u',');

// The same rules over a line's bytes in a single-byte code page whose bytes
// 0..127 are ASCII (tab, comma, semicolon and quote are then the bytes they
// are in ASCII, and no other byte stands for them). `page` decodes the line
// for the log. Splits without decoding the line first.
int SplitFields(QByteArrayView line, ByteFields &fields, Log &log, const CodePage &page, char separator = ',');
// The same without logging: for a look at a line that is logged, when it
// must be, by splitting it again as text.
int SplitFieldsSilently(QByteArrayView line, ByteFields &fields, char separator = ',');

// The tab rules alone: n tabs give n + 1 fields. Neither empties the fields
// first nor logs; stores at most 50 fields and returns at most 51.
int SplitTabFields(QStringView line, Fields &fields);
int SplitTabFields(QByteArrayView line, ByteFields &fields);

// The comma rules alone, with fields that may be enclosed in double quotes;
// `separator` stands where the rules say comma.
int SplitCsvFields(QStringView line, Fields &fields, char16_t separator = u',');
int SplitCsvFields(QByteArrayView line, ByteFields &fields, char separator = ',');
