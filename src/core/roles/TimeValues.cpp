// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/TimeValues.h"

#include "core/app/Text.h"
#include "core/kernels/ClockTime.h"
#include "core/kernels/Digits.h"
#include "core/kernels/ShortCopy.h"
#include "core/kernels/Units.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// The character at i of a text, or of the bytes of an ASCII-compatible page
// (where a byte above 127 is none of the characters a time is made of).
char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}
char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return char16_t(uchar(text[i]));
}

constexpr int MaxWholeDigits = 9;     // hours, minutes or seconds
constexpr int MaxFractionDigits = 18; // keeps the fraction's value within 64 bits

template<typename View>
qint64 toInteger(View digits)
{
    qint64 value = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        value = value * 10 + (unitAt(digits, i) - u'0');
    return value;
}

// Position of the decimal separator: the first ".", or else the first ",".
template<typename View>
qsizetype decimalSeparator(View text)
{
    qsizetype comma = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = unitAt(text, i);
        if (c == u'.')
            return i;
        if (c == u',' && comma < 0)
            comma = i;
    }
    return comma;
}

// Position of the first `c` in `text`, or -1.
template<typename View>
qsizetype indexOfUnit(View text, char16_t c)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (unitAt(text, i) == c)
            return i;
    return -1;
}

// 10^n, exact in extended precision for every n up to 27.
long double powerOfTen(int n)
{
    long double power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// 10^n for n up to 18 (1 for n <= 0): every time field asks for a few.
qint64 integerPowerOfTen(int n)
{
    if (n <= 0)
        return 1;
    return kernels::PowersOfTen[size_t(qMin(n, 18))];
}

// n / 10^k and n % 10^k, as integerPowerOfTen bounds k.
Q_ALWAYS_INLINE void divideByPowerOfTen(qint64 n, int k, qint64 &quotient, qint64 &remainder)
{
    const kernels::Division division = kernels::DivideByPowerOfTen(n, qBound(0, k, 18));
    quotient = division.quotient;
    remainder = division.remainder;
}

// Rounding as the extended-precision arithmetic does it: the fraction is
// divided in 80-bit precision and kept as a double, the sum and the scaled
// value are formed in 80-bit precision, the product is kept as a double
// and rounded half to even.
qint64 extendedRound(qint64 whole, qint64 fraction, int fractionDigits, int roundIndex)
{
    const long double scale = powerOfTen(roundIndex);
    const double q = double(static_cast<long double>(fraction) / powerOfTen(fractionDigits));
    const long double sum = static_cast<long double>(q) + static_cast<long double>(whole);
    const double scaled = double(sum * scale);
    // The mode is nearly always round-to-nearest already; switching it is
    // a slow instruction, made only when needed.
    const int previousMode = std::fegetround();
    if (previousMode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const qint64 units = qint64(std::nearbyint(scaled));
    if (previousMode != FE_TONEAREST)
        std::fesetround(previousMode);
    return units;
}

// The same result in integers, where the arithmetic above cannot be off by
// a whole unit: fraction digits only, at most three of them dropped, no
// exact half (whose binary value decides), times below 10^7 seconds (there
// its error stays below 10^-5 units).
bool exactRound(qint64 whole, qint64 fraction, int fractionDigits, int roundIndex, qint64 &units)
{
    const int dropped = fractionDigits - roundIndex;
    if (dropped > 3 || roundIndex < 0 || roundIndex > 3 || whole < 0 || whole >= 10000000 || fraction < 0 ||
        fraction >= integerPowerOfTen(fractionDigits))
        return false;
    const qint64 scaled = whole * integerPowerOfTen(roundIndex);
    if (dropped <= 0) {
        units = scaled + fraction * integerPowerOfTen(-dropped);
        return true;
    }
    const qint64 divisor = integerPowerOfTen(dropped);
    qint64 kept = 0;
    qint64 rest = 0;
    divideByPowerOfTen(fraction, dropped, kept, rest);
    if (rest * 2 == divisor)
        return false;
    units = scaled + kept + (rest * 2 > divisor ? 1 : 0);
    return true;
}

template<typename View>
View stripDatePrefix(View text)
{
    // A date such as 14-12-2023 before the time of day: the first dash is the
    // 3rd character and the first blank the 11th. The two characters are
    // looked at first, so that a time without a date costs no search.
    if (text.size() > 10 && unitAt(text, 2) == u'-' && unitAt(text, 10) == u' ' && indexOfUnit(text, u'-') == 2 &&
        indexOfUnit(text, u' ') == 10)
        return text.sliced(11);
    return text;
}

} // namespace

QStringView StripDatePrefix(QStringView text)
{
    return stripDatePrefix(text);
}

QByteArrayView StripDatePrefix(QByteArrayView text)
{
    return stripDatePrefix(text);
}

bool CheckEventType(QStringView lowerCasedText, const std::array<QString, 4> &eventTypeWords)
{
    for (int word = 1; word <= 3; ++word)
        if (ContainsWord(lowerCasedText, eventTypeWords[size_t(word)]))
            return true;
    return false;
}

quint8 EventTypeFlags(QStringView lowerCasedText, const std::array<QString, 4> &eventTypeWords)
{
    return quint8((ContainsWord(lowerCasedText, eventTypeWords[1]) ? StartsEvent : 0) |
                  (ContainsWord(lowerCasedText, eventTypeWords[2]) ? StopsEvent : 0));
}

QString FormatTime(QStringView text, int roundIndex)
{
    QString time;
    FormatTime(text, roundIndex, time);
    return time;
}

namespace {

// A time field taken apart: whole seconds, and the fraction's value and
// number of digits.
struct TimeParts
{
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
};

// Takes apart a well-formed time (CheckTime), its date prefix removed.
template<typename View>
TimeParts timeParts(View time)
{
    TimeParts parts;
    const qsizetype separator = decimalSeparator(time);
    if (separator >= 0) {
        const View digits = time.sliced(separator + 1);
        parts.fraction = toInteger(digits);
        parts.fractionDigits = int(digits.size());
        time = time.first(separator);
    }
    // Whole seconds from [[hours:]minutes:]seconds.
    // hours:minutes:seconds folds as (h * 60 + m) * 60 + s = h * 3600 + m * 60 + s.
    qint64 part = 0;
    for (qsizetype i = 0; i < time.size(); ++i) {
        const char16_t c = unitAt(time, i);
        if (c == u':') {
            parts.whole = (parts.whole + part) * 60;
            part = 0;
        } else {
            part = part * 10 + (c - u'0');
        }
    }
    parts.whole += part;
    return parts;
}

// Takes apart a time field and tells whether it is a well-formed time, in
// one look at each character: at most two colons, then at most one decimal
// separator ("." or ","), which only the seconds may carry; every part
// between them a non-empty run of digits of bounded length. False, `parts`
// left half-filled, for a field that is not. Always inlined, so that where
// only the verdict is wanted (checkTime) the arithmetic is left out.
template<typename View>
Q_ALWAYS_INLINE bool checkedTimeParts(View text, TimeParts &parts)
{
    const View time = stripDatePrefix(text);
    if constexpr (std::is_same_v<View, QByteArrayView>) {
        // The commonest time field of all, "hh:mm:ss.fff", in one look at
        // its twelve bytes, as the walk below would take it apart; twelve
        // bytes of any other pattern are left to the walk.
        std::int64_t seconds = 0;
        std::int64_t milliseconds = 0;
        if (time.size() == 12 && kernels::ReadClockMilliseconds(time.data(), seconds, milliseconds)) {
            parts.whole = seconds;
            parts.fraction = milliseconds;
            parts.fractionDigits = 3;
            return true;
        }
    }
    // A run of digits at a time: each part, up to the separator after it.
    const qsizetype size = time.size();
    qsizetype i = 0;
    int colons = 0;
    for (;;) {
        // Unsigned: a run of digits too long for a time may wrap before it
        // is turned down at its end.
        quint64 part = 0;
        const qsizetype begin = i;
        for (; i < size; ++i) {
            const unsigned digit = unsigned(unitAt(time, i)) - unsigned(u'0');
            if (digit > 9)
                break;
            part = part * 10 + digit;
        }
        if (i == begin || i - begin > MaxWholeDigits)
            return false;
        if (i == size) {
            parts.whole += qint64(part);
            return true;
        }
        const char16_t separator = unitAt(time, i++);
        if (separator == u':') {
            if (++colons > 2)
                return false;
            parts.whole = (parts.whole + qint64(part)) * 60;
            continue;
        }
        if (separator != u'.' && separator != u',')
            return false;
        parts.whole += qint64(part);
        // The fraction: digits to the end of the field.
        quint64 fraction = 0;
        const qsizetype fractionBegin = i;
        for (; i < size; ++i) {
            const unsigned digit = unsigned(unitAt(time, i)) - unsigned(u'0');
            if (digit > 9)
                return false;
            fraction = fraction * 10 + digit;
        }
        if (i == fractionBegin || i - fractionBegin > MaxFractionDigits)
            return false;
        parts.fraction = qint64(fraction);
        parts.fractionDigits = int(i - fractionBegin);
        return true;
    }
}

// Whether `text` is a well-formed time: the parts are taken and dropped
// (the compiler leaves out the arithmetic no one reads).
template<typename View>
bool checkTime(View text)
{
    TimeParts parts;
    return checkedTimeParts(text, parts);
}

// A text of ASCII characters, as QString or as bytes.
void assignAscii(QString &into, const QString &text)
{
    into = text;
}
void assignAscii(QByteArray &into, const QString &text)
{
    into = text.toLatin1();
}
void assignAscii(TimeText &into, const QString &text)
{
    into.size = qMin(text.size(), TimeText::Capacity);
    for (qsizetype i = 0; i < into.size; ++i)
        into.bytes[i] = char(text.at(i).unicode());
}

// Writes the output time text of `units` (at least 0: whole seconds *
// 10^roundIndex + the roundIndex fraction digits) before `end`: minutes,
// ":", seconds, then "." and the fraction digits when there are any.
// Returns where the text begins; it takes at most 48 bytes.
// Inlined, so that a rounding known where it is called divides by constants.
Q_ALWAYS_INLINE char *putTimeText(qint64 units, int roundIndex, char *end)
{
    qint64 seconds = 0;
    qint64 fraction = 0;
    divideByPowerOfTen(units, roundIndex, seconds, fraction);
    const qint64 minutes = seconds / 60;
    const qint64 second = seconds - minutes * 60;
    char *p = kernels::PutFixedDigitsBefore(end, quint64(fraction), roundIndex);
    if (roundIndex > 0)
        *--p = '.';
    p = kernels::PutDigitsBefore(p, quint64(second));
    *--p = ':';
    return kernels::PutDigitsBefore(p, quint64(minutes));
}

// The output time text of a taken-apart time, as text or as its bytes.
template<typename Out>
void writeTime(const TimeParts &parts, int roundIndex, Out &into, TimeValue *value)
{
    const qint64 whole = parts.whole;
    const qint64 fraction = parts.fraction;
    const int fractionDigits = parts.fractionDigits;
    if (value)
        *value = {whole, fraction * integerPowerOfTen(MaxFractionDigits - fractionDigits)};

    qint64 units = 0;
    if (!exactRound(whole, fraction, fractionDigits, roundIndex, units))
        units = extendedRound(whole, fraction, fractionDigits, roundIndex);

    if (units < 0) {
        QString fractionText;
        if (roundIndex > 0) {
            const QString digits = QStringLiteral("000") + QString::number(units);
            fractionText = QLatin1Char('.') + digits.right(roundIndex);
            units = digits.left(digits.size() - roundIndex).toLongLong();
        }
        assignAscii(into, QString::number(units / 60) + QLatin1Char(':') + QString::number(units % 60) + fractionText);
        return;
    }
    // The usual case, written into one buffer.
    char buffer[48];
    const char *const end = buffer + sizeof buffer;
    const char *p = putTimeText(units, roundIndex, buffer + sizeof buffer);
    if constexpr (std::is_same_v<Out, TimeText>) {
        into.size = end - p;
        kernels::CopyShort(into.bytes, p, into.size);
    } else {
        into.resize(end - p);
        if constexpr (std::is_same_v<Out, QString>)
            std::copy(p, end, reinterpret_cast<char16_t *>(into.data()));
        else
            std::copy(p, end, into.data());
    }
}

template<typename View, typename Out>
bool formatValidTime(View field, int roundIndex, Out &into, TimeValue *value)
{
    TimeParts parts;
    if (!checkedTimeParts(field, parts))
        return false;
    writeTime(parts, roundIndex, into, value);
    return true;
}

// The time in whole milliseconds, when it has at most three fraction
// digits but trailing zeros and is below MaxMilliseconds; else -1.
qint64 millisecondsOf(const TimeParts &parts)
{
    qint64 fraction = parts.fraction;
    int digits = parts.fractionDigits;
    for (; digits > 3 && fraction % 10 == 0; --digits)
        fraction /= 10;
    if (digits > 3)
        return -1;
    // Whole seconds have at most 9 digits a part: no product overflows.
    const qint64 milliseconds = parts.whole * 1000 + fraction * integerPowerOfTen(3 - digits);
    return milliseconds < MaxMilliseconds ? milliseconds : -1;
}

} // namespace

bool CheckTimeMilliseconds(QByteArrayView field, qint64 &milliseconds)
{
    TimeParts parts;
    if (!checkedTimeParts(field, parts))
        return false;
    milliseconds = millisecondsOf(parts);
    return true;
}

namespace {

// The rounding of `milliseconds` to units of RoundIndex digits (0 to 3,
// known where it is compiled, so that it divides by a constant) as
// exactRound does it, in 32 bits; -1 for an exact half (which the binary
// value decides).
template<int RoundIndex>
qint64 unitsOf(quint32 milliseconds)
{
    return kernels::RoundOffDigits<3 - RoundIndex>(milliseconds);
}

// PutTimeMilliseconds at such a rounding; -1, with nothing written, for an
// exact half.
template<int RoundIndex>
qsizetype putMilliseconds(quint32 milliseconds, char *out, TimeValue *value)
{
    const qint64 units = unitsOf<RoundIndex>(milliseconds);
    if (units < 0)
        return -1;
    if (value)
        *value = MillisecondsValue(milliseconds);
    // The text ends 48 bytes in; `out` takes a fixed 32 bytes from where it
    // begins (a time below MaxMilliseconds takes at most 12), the bytes
    // after it in the buffer too.
    char buffer[48 + TimeText::Capacity] = {};
    char *const end = buffer + 48;
    const char *p = putTimeText(units, RoundIndex, end);
    std::memcpy(out, p, TimeText::Capacity);
    return end - p;
}

// What `f` gives for a rounding of 0 to 3 digits, which it is handed as a
// constant (std::integral_constant), so that it is known where `f` is
// compiled; -1 for any other rounding.
template<typename F>
qint64 atRounding(int roundIndex, F f)
{
    switch (roundIndex) {
    case 0:
        return f(std::integral_constant<int, 0>());
    case 1:
        return f(std::integral_constant<int, 1>());
    case 2:
        return f(std::integral_constant<int, 2>());
    case 3:
        return f(std::integral_constant<int, 3>());
    default:
        return -1;
    }
}

} // namespace

TimeValue MillisecondsValue(quint32 milliseconds)
{
    return {qint64(milliseconds / 1000), qint64(milliseconds % 1000) * kernels::PowersOfTen[MaxFractionDigits - 3]};
}

qint64 MillisecondsInUnits(quint32 milliseconds, int roundIndex)
{
    return atRounding(roundIndex,
                      [milliseconds](auto rounding) { return unitsOf<decltype(rounding)::value>(milliseconds); });
}

qsizetype PutTimeMilliseconds(quint32 milliseconds, int roundIndex, char *out, TimeValue *value)
{
    const qsizetype size = atRounding(roundIndex, [&](auto rounding) {
        return putMilliseconds<decltype(rounding)::value>(milliseconds, out, value);
    });
    if (size >= 0)
        return size;
    // Any other rounding, and an exact half, the way of every field: the
    // parts of the field "seconds.mmm" (the rounding and the value depend
    // on the time alone, not on how many digits wrote it).
    TimeParts parts;
    parts.whole = milliseconds / 1000;
    parts.fraction = milliseconds % 1000;
    parts.fractionDigits = 3;
    TimeText text;
    writeTime(parts, roundIndex, text, value);
    kernels::CopyShort(out, text.bytes, text.size);
    return text.size;
}

void FormatTimeMilliseconds(quint32 milliseconds, int roundIndex, TimeText &into, TimeValue *value)
{
    into.size = PutTimeMilliseconds(milliseconds, roundIndex, into.bytes, value);
}

bool CheckTime(QStringView text)
{
    return checkTime(text);
}

bool CheckTime(QByteArrayView text)
{
    return checkTime(text);
}

void FormatTime(QStringView text, int roundIndex, QString &into, TimeValue *value)
{
    writeTime(timeParts(text), roundIndex, into, value);
}

void FormatTime(QByteArrayView text, int roundIndex, QString &into, TimeValue *value)
{
    writeTime(timeParts(text), roundIndex, into, value);
}

bool FormatValidTime(QStringView field, int roundIndex, QString &into, TimeValue *value)
{
    return formatValidTime(field, roundIndex, into, value);
}

bool FormatValidTime(QByteArrayView field, int roundIndex, QString &into, TimeValue *value)
{
    return formatValidTime(field, roundIndex, into, value);
}

bool FormatValidTime(QStringView field, int roundIndex, QByteArray &into, TimeValue *value)
{
    return formatValidTime(field, roundIndex, into, value);
}

bool FormatValidTime(QByteArrayView field, int roundIndex, QByteArray &into, TimeValue *value)
{
    return formatValidTime(field, roundIndex, into, value);
}

bool FormatValidTime(QByteArrayView field, int roundIndex, TimeText &into, TimeValue *value)
{
    return formatValidTime(field, roundIndex, into, value);
}

bool FormatValidTime(QStringView field, int roundIndex, TimeText &into, TimeValue *value)
{
    return formatValidTime(field, roundIndex, into, value);
}
