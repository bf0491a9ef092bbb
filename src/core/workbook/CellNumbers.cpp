// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/CellNumbers.h"

#include <QDate>

#include <cstdio>

namespace {

// A decimal number as its digits: value = 0.d1 d2 ... dn times
// 10^pointAt, the digits without leading or trailing zeros (none for zero).
struct Decimal
{
    // The sign is kept apart from the digits, so rounding works on the size of the number alone.
    // It can be set for a zero ("-0"), so code that uses the sign checks isZero() as well.
    bool negative = false;
    QByteArray digits;
    // Counted from the front of the digits: 125 with 2 is 12.5, with 5 is 12500 and with -1 is
    // 0.0125.
    qsizetype pointAt = 0;

    bool isZero() const { return digits.isEmpty(); }
};

// Far beyond any number a workbook stores (about 1e308): a longer text
// would only be a way to make very long lines.
constexpr int MaxExponent = 400;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads "[+-]digits[.digits][(e|E)[+-]digits]", with at least one digit
// before the exponent. False for anything else.
bool ParseDecimal(QByteArrayView text, Decimal &number)
{
    // Example: "12.50e1" collects 1250 with beforePoint 2 and exponent 1. The last zero is cut,
    // which leaves 125 with pointAt 2 - 0 + 1 = 3, the number 125.
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    QByteArray digits;
    qsizetype beforePoint = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            digits.append(text[i]);
            if (!point)
                ++beforePoint;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // An empty text and a lone sign or point end here, while "5." and ".5" pass.
    if (digits.isEmpty())
        return false;
    qsizetype exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i == n)
            return false;
        for (; i < n && IsDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // Stops while the sum is small, so a long run of exponent digits cannot overflow it.
            // The bound is looser than MaxExponent because the digits move the point too; the last
            // line of the function tests the result of both.
            if (exponent > qsizetype(MaxExponent) * 4)
                return false;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    // Each leading zero cut moves the point back by one: "0.05" collects 005 with beforePoint 1,
    // and first = 2 gives pointAt 1 - 2 = -1. Cutting trailing zeros leaves the point where it is.
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    qsizetype last = digits.size();
    while (last > first && digits[last - 1] == '0')
        --last;
    number.digits = digits.mid(first, last - first);
    number.pointAt = beforePoint - first + exponent;
    if (number.isZero())
        number.pointAt = 0;
    return number.isZero() || (number.pointAt <= MaxExponent && number.pointAt >= -MaxExponent);
}

void DropTrailingZeros(Decimal &number)
{
    qsizetype last = number.digits.size();
    while (last > 0 && number.digits[last - 1] == '0')
        --last;
    number.digits.truncate(last);
}

// Keeps `count` digits, rounding the rest half away from zero.
void RoundToDigits(Decimal &number, qsizetype count)
{
    if (number.digits.size() <= count)
        return;
    // The first dropped digit decides alone: with the sign kept apart, 5 or more moves away from
    // zero. The index is valid because there are more than `count` digits.
    const bool up = number.digits[count] >= '5';
    number.digits.truncate(count);
    if (up) {
        // The carry runs left over nines. If all the kept digits are nines, a new leading 1 moves
        // the point: 9.996 kept to 3 digits goes from 999 to 1000 and pointAt from 1 to 2, and
        // ends as 1 with pointAt 2, which is 10.
        qsizetype i = count - 1;
        for (; i >= 0 && number.digits[i] == '9'; --i)
            number.digits[i] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.prepend('1');
            ++number.pointAt;
        }
    }
    DropTrailingZeros(number);
}

QByteArray Written(const Decimal &number)
{
    // Comes before the sign is written, so a negative zero is "0" too.
    if (number.isZero())
        return QByteArrayLiteral("0");
    QByteArray text;
    if (number.negative)
        text.append('-');
    const qsizetype n = number.digits.size();
    // The point falls before, after or among the digits: 5 with pointAt -1 is 0.05, 12 with 4 is
    // 1200, 125 with 2 is 12.5. ParseDecimal's bound on pointAt keeps the added zeros to about
    // 400.
    if (number.pointAt <= 0) {
        text.append("0.");
        text.append(QByteArray(-number.pointAt, '0'));
        text.append(number.digits);
    } else if (number.pointAt >= n) {
        text.append(number.digits);
        text.append(QByteArray(number.pointAt - n, '0'));
    } else {
        text.append(number.digits.left(number.pointAt));
        text.append('.');
        text.append(number.digits.mid(number.pointAt));
    }
    return text;
}

// The digits times `factor` (a small number), exactly.
void MultiplyBy(Decimal &number, unsigned factor)
{
    QByteArray &digits = number.digits;
    unsigned carry = 0;
    // Long multiplication from the last digit. For 0.5 times 864, 5 x 864 = 4320 leaves 0 and
    // carries 432, which is put in front digit by digit: 4320 with pointAt 3, or 432. A zero may
    // stay at the end, which RoundedWhole does not mind.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        const unsigned product = unsigned(digits[i] - '0') * factor + carry;
        digits[i] = char('0' + product % 10);
        carry = product / 10;
    }
    while (carry > 0) {
        digits.prepend(char('0' + carry % 10));
        carry /= 10;
        ++number.pointAt;
    }
}

// The number rounded half away from zero to a whole number, when it has at
// most 15 digits; -1 otherwise (or for a negative number).
qint64 RoundedWhole(const Decimal &number)
{
    if (number.negative && !number.isZero())
        return -1;
    // Keeps the sum below within a qint64, even when rounding brings it up to 10^15.
    if (number.pointAt > 15)
        return -1;
    qint64 whole = 0;
    // Places past the last digit count as zeros: 432 with pointAt 5 is 43200.
    for (qsizetype i = 0; i < number.pointAt; ++i)
        whole = whole * 10 + (i < number.digits.size() ? number.digits[i] - '0' : 0);
    const qsizetype next = qMax<qsizetype>(number.pointAt, 0);
    // Below 0.1 the first digit after the point is a zero.
    if (number.pointAt >= 0 && next < number.digits.size() && number.digits[next] >= '5')
        ++whole;
    return whole;
}

// Letters of a format's date and time parts, in order.
enum class Token { Year, Month, Day, Hour, Minute, Second };

// What ReadFirstSection gathers for ClassifyNumberFormat. A run of one letter gives one token,
// since its length does not affect the kind of format.
struct FormatReading
{
    QList<Token> tokens;
    bool elapsed = false;
    bool placeholders = false; // 0, # or ? of a number
    int fractionDigits = 0;
};

bool StartsWithNoCase(QStringView text, qsizetype at, QStringView word)
{
    // mid stops at the end of the text, so a word cut short there compares unequal.
    return text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// An elapsed unit's bracket: [h], [hh], [mm], [ss] and so on.
bool ElapsedUnit(QStringView inside, Token &unit)
{
    if (inside.isEmpty())
        return false;
    const QChar first = inside.front().toLower();
    // One letter has to fill the bracket, so [hh] is a unit and [Red] is not.
    for (QChar c : inside)
        if (c.toLower() != first)
            return false;
    if (first == u'h')
        unit = Token::Hour;
    else if (first == u'm')
        unit = Token::Minute;
    else if (first == u's')
        unit = Token::Second;
    else
        return false;
    return true;
}

FormatReading ReadFirstSection(QStringView code)
{
    FormatReading reading;
    // Each branch leaves i on the last character it used, and the loop steps past it. An unclosed
    // quote or bracket sets i to the end, so the rest of the code is ignored.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const char16_t lower = c.toLower().unicode();
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            const qsizetype end = close < 0 ? code.size() : close;
            Token unit;
            if (ElapsedUnit(code.sliced(i + 1, end - i - 1), unit)) {
                reading.tokens.append(unit);
                reading.elapsed = true;
            }
            i = end;
        } else if (StartsWithNoCase(code, i, u"am/pm")) {
            // Tested before the single letters, or the m of AM/PM would be taken for a month.
            i += 4;
        } else if (StartsWithNoCase(code, i, u"a/p")) {
            i += 2;
        } else if (lower == u'y' || lower == u'd' || lower == u'h' || lower == u's' || lower == u'm') {
            const Token token = lower == u'y' ? Token::Year
                : lower == u'd'               ? Token::Day
                : lower == u'h'               ? Token::Hour
                : lower == u's'               ? Token::Second
                                              : Token::Month;
            // The whole run counts once: yyyy is one Year. An m is a Month for now and is settled
            // after the loop.
            while (i + 1 < code.size() && code[i + 1].toLower() == c.toLower())
                ++i;
            reading.tokens.append(token);
            // The zeros after the seconds are used up here, so they do not count as a number's
            // placeholders. "ss.00" gives 2; zeros beyond the third are passed over without being
            // counted.
            if (token == Token::Second && i + 1 < code.size() && code[i + 1] == u'.') {
                qsizetype zeros = 0;
                while (i + 2 + zeros < code.size() && code[i + 2 + zeros] == u'0')
                    ++zeros;
                reading.fractionDigits = int(qMin<qsizetype>(zeros, 3));
                i += 1 + zeros;
            }
        } else if (c == u'0' || c == u'#' || c == u'?' || c == u'@') {
            reading.placeholders = true;
        }
    }
    // A month between an hour and a second is minutes.
    for (qsizetype k = 0; k < reading.tokens.size(); ++k) {
        if (reading.tokens[k] != Token::Month)
            continue;
        const bool afterHour = k > 0 && reading.tokens[k - 1] == Token::Hour;
        const bool beforeSecond = k + 1 < reading.tokens.size() && reading.tokens[k + 1] == Token::Second;
        if (afterHour || beforeSecond)
            reading.tokens[k] = Token::Minute;
    }
    return reading;
}

} // namespace

NumberFormat ClassifyNumberFormat(QStringView code)
{
    const FormatReading reading = ReadFirstSection(code);
    bool date = false;
    bool time = false;
    bool months = false;
    bool others = false;
    for (Token token : reading.tokens) {
        if (token == Token::Month)
            months = true;
        else
            others = true;
        if (token == Token::Year || token == Token::Month || token == Token::Day)
            date = true;
        else
            time = true;
    }
    // A month with a number's placeholders is no date ("0 m").
    if (!others && (!months || reading.placeholders))
        return NumberFormat();
    NumberFormat format;
    format.kind = date && time ? NumberFormat::Kind::DateTime
        : date                 ? NumberFormat::Kind::Date
                               : NumberFormat::Kind::Time;
    format.fractionDigits = time ? reading.fractionDigits : 0;
    format.elapsed = reading.elapsed;
    return format;
}

NumberFormat BuiltInNumberFormat(int id)
{
    // The codes go through the same classification as a workbook's own, so both follow one set of
    // rules: 20 is a Time, 22 a DateTime and 47 a Time with one fraction digit.
    switch (id) {
    case 14:
        return ClassifyNumberFormat(u"m/d/yyyy");
    case 15:
        return ClassifyNumberFormat(u"d-mmm-yy");
    case 16:
        return ClassifyNumberFormat(u"d-mmm");
    case 17:
        return ClassifyNumberFormat(u"mmm-yy");
    case 18:
        return ClassifyNumberFormat(u"h:mm AM/PM");
    case 19:
        return ClassifyNumberFormat(u"h:mm:ss AM/PM");
    case 20:
        return ClassifyNumberFormat(u"h:mm");
    case 21:
        return ClassifyNumberFormat(u"h:mm:ss");
    case 22:
        return ClassifyNumberFormat(u"m/d/yyyy h:mm");
    case 45:
        return ClassifyNumberFormat(u"mm:ss");
    case 46:
        return ClassifyNumberFormat(u"[h]:mm:ss");
    case 47:
        return ClassifyNumberFormat(u"mm:ss.0");
    default:
        return NumberFormat();
    }
}

QByteArray PlainNumberText(QByteArrayView stored)
{
    Decimal number;
    if (!ParseDecimal(stored, number))
        return stored.toByteArray();
    // Example: "0.30000000000000004" has 17 digits. The sixteenth is 0, so the cut to 15 rounds
    // down, the trailing zeros go and "0.3" is written.
    RoundToDigits(number, 15);
    return Written(number);
}

QByteArray DateTimeText(QByteArrayView stored, const NumberFormat &format, bool date1904)
{
    Decimal number;
    // Minus zero is let through and comes out as day 0 at midnight.
    if (!ParseDecimal(stored, number) || (number.negative && !number.isZero()))
        return PlainNumberText(stored);
    const bool withTime = format.kind != NumberFormat::Kind::Date;
    // A date alone is still rounded to whole seconds, so a value within half a second of midnight
    // shows the next day.
    const int digits = withTime ? format.fractionDigits : 0;
    // Days to seconds (86,400 = 864 x 100), then to units of the last
    // fraction digit.
    MultiplyBy(number, 864);
    // Factors of ten only move the point. For 1.5 days, 15 times 864 gives 12960 with pointAt 4;
    // adding 2 makes it 129600 seconds, one day and 43200 seconds.
    number.pointAt += 2 + digits;
    const qint64 units = RoundedWhole(number);
    if (units < 0)
        return PlainNumberText(stored);
    qint64 scale = 1;
    for (int i = 0; i < digits; ++i)
        scale *= 10;
    // The rounding came before this split, so its carry reaches every field: 0.999999 days is
    // 86399.9136 seconds, rounds to 86400 and becomes 00:00:00 of the next day.
    const qint64 seconds = units / scale;
    const qint64 fraction = units % scale;
    const qint64 days = seconds / 86400;
    const qint64 ofDay = seconds % 86400;

    QByteArray text;
    // Wide enough for elapsed hours: at most 10^15 seconds come out of RoundedWhole, which is 12
    // digits of hours.
    char buffer[64];
    if (format.kind != NumberFormat::Kind::Time) {
        const QDate day = (date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).addDays(days);
        if (!day.isValid() || day.year() > 9999)
            return PlainNumberText(stored);
        std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", day.day(), day.month(), day.year());
        text.append(buffer);
    }
    if (withTime) {
        if (!text.isEmpty())
            text.append(' ');
        // With a date beside it the days are already shown, so hours run past 23 only in a time
        // alone: 1.5 is 36:00:00 when elapsed and 12:00:00 when not.
        const bool wholeHours = format.elapsed && format.kind == NumberFormat::Kind::Time;
        const qint64 hours = wholeHours ? seconds / 3600 : ofDay / 3600;
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(ofDay / 60 % 60), static_cast<long long>(ofDay % 60));
        text.append(buffer);
        if (digits > 0) {
            text.append('.');
            // Keeps the leading zeros of the fraction: 5 thousandths is .005, not .5.
            text.append(QByteArray::number(fraction).rightJustified(digits, '0'));
        }
    }
    return text;
}
