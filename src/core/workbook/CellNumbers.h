// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// What a number format makes of a number cell: the number itself, or a
// date, a time or both.
struct NumberFormat
{
    enum class Kind { Number, Date, Time, DateTime };
    Kind kind = Kind::Number;
    // Digits after the seconds (0 to 3).
    int fractionDigits = 0;
    // An elapsed unit ([h], [mm], [ss]...): a time is the whole time in
    // hours, not the time of day.
    bool elapsed = false;

    bool isDateOrTime() const { return kind != Kind::Number; }
    bool operator==(const NumberFormat &) const = default;
};

// Classifies a format code by its first section: leaving out quoted texts,
// characters escaped by a backslash (or taken by _ and *) and bracketed
// parts other than elapsed units, it is a date or time format when it holds
// y, d, h or s, or a month alone. A run of m is minutes after an hour or
// before a second, a month otherwise.
NumberFormat ClassifyNumberFormat(QStringView code);

// The formats a workbook may use by number without defining them: 14 to 22
// and 45 to 47 are dates and times, every other one a number.
NumberFormat BuiltInNumberFormat(int id);

// A number cell's text as stored (its decimal text, never read through a
// binary double) written as its value rounded half away from zero to 15
// significant digits, in plain decimal notation without an exponent,
// trailing zeros or a trailing point; "0" for zero. A text that is not a
// decimal number comes back as it is.
QByteArray PlainNumberText(QByteArrayView stored);

// The same number as a date and time: the value in days times 86,400
// seconds, rounded half away from zero to the format's fraction digits,
// then cut into days (day 0 is 30 December 1899, or 1 January 1904 with
// `date1904`), hours, minutes and seconds and written as
// "dd-mm-yyyy hh:mm:ss.f", "dd-mm-yyyy" or "hh:mm:ss.f" by the format's kind.
// A negative value, one past the year 9999 or a text that is not a number
// is written as PlainNumberText writes it.
QByteArray DateTimeText(QByteArrayView stored, const NumberFormat &format, bool date1904);
