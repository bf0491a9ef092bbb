#pragma once

#include <QString>
#include <QStringView>

#include <array>

class Log;

inline constexpr int MaxFields = 50;

// The fields of one line, numbered 1 to 50. An entry refers to the text of
// the line it was split from (the caller keeps that line alive while it
// reads the fields); a quoted field with doubled quotes has its own copy.
class Fields
{
public:
    // Field `number` (1..50); empty past the line's last field.
    QStringView operator[](int number) const { return m_views[number]; }
    QString text(int number) const { return m_views[number].toString(); }

    void clear();
    void set(int number, QStringView field)
    {
        m_views[number] = field;
        m_highest = qMax(m_highest, number);
    }
    void setOwned(int number, QString field);

private:
    std::array<QStringView, MaxFields + 1> m_views{};
    // Splits 15 per cent faster than clearing all (bench_reading); tst_fieldsplitter entriesPastCountAreEmptied.
    int m_highest = 0; // no entry above it is set: clear() stops there
    std::array<QString, MaxFields + 1> m_owned{};
};

// Cuts a line into fields: by tabs when it holds a tab, else by comma rules
// with quoted fields, `separator` (a comma, or the semicolon of exports made
// in European locales) in the place of the comma. Empties all 50 entries
// first. Returns -1 when the line breaks the comma rules, 1..50 for the
// number of fields, and 51 when it has more than 50 (the first 50 stored);
// both problems are logged.
int SplitFields(QStringView line, Fields &fields, Log &log, char16_t separator = u',');

// The tab rules alone: n tabs give n + 1 fields. Neither empties the fields
// first nor logs; stores at most 50 fields and returns at most 51.
int SplitTabFields(QStringView line, Fields &fields);

// The comma rules alone, with fields that may be enclosed in double quotes;
// `separator` stands where the rules say comma.
int SplitCsvFields(QStringView line, Fields &fields, char16_t separator = u',');
