// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// A time field with a date before it ("14-12-2023 10:15:30.5": the first
// "-" is the 3rd character and the first blank the 11th) without that date;
// any other field comes back whole.
QStringView StripDatePrefix(QStringView text);
// The same for a field's bytes in an ASCII-compatible code page.
QByteArrayView StripDatePrefix(QByteArrayView text);

// True when the field (raw, not lower-cased) is a well-formed time:
// [[hours:]minutes:]seconds[.fraction], "," allowed for ".", optionally
// after a date prefix.
bool CheckTime(QStringView text);
// The same for a field's bytes in an ASCII-compatible code page: the
// characters that make a time are ASCII, so its verdict is the text's.
bool CheckTime(QByteArrayView text);

// True when the lower-cased field contains the start, stop or point word
// (EventTypeWords 1..3; index 0 unused). An empty word never matches.
bool CheckEventType(QStringView lowerCasedText, const std::array<QString, 4> &eventTypeWords);
// Whether an event of that type starts (StartsEvent) or stops (StopsEvent)
// one of its code: the lower-cased field contains the start or the stop word.
enum EventTypeFlag : quint8 { StartsEvent = 1, StopsEvent = 2 };
quint8 EventTypeFlags(QStringView lowerCasedText, const std::array<QString, 4> &eventTypeWords);

// The value of an accepted time field, exactly as written: whole seconds
// and the fraction in units of 10^-18 s. Compares as the times do.
struct TimeValue
{
    qint64 whole = 0;
    qint64 fraction = 0;

    friend bool operator<(const TimeValue &a, const TimeValue &b)
    {
        return a.whole < b.whole || (a.whole == b.whole && a.fraction < b.fraction);
    }
};

// The output time text of an accepted time field (date prefix already
// removed) at the precision `roundIndex` (0 seconds .. 3 milliseconds):
// minutes, ":", seconds 0..59, and "." with exactly roundIndex digits.
QString FormatTime(QStringView text, int roundIndex);
// The same into `into`, whose storage is reused from event to event; the
// field's value before rounding goes to `value` when it is given.
void FormatTime(QStringView text, int roundIndex, QString &into, TimeValue *value = nullptr);
// The same from the bytes of an accepted field in an ASCII-compatible page.
void FormatTime(QByteArrayView text, int roundIndex, QString &into, TimeValue *value = nullptr);
// Both steps in one look at each character, for a field that is most likely
// well-formed: false, `into` and `value` untouched, when CheckTime(field)
// is false; else FormatTime(StripDatePrefix(field), ...) and true.
[[nodiscard]] bool FormatValidTime(QStringView field, int roundIndex, QString &into, TimeValue *value = nullptr);
[[nodiscard]] bool FormatValidTime(QByteArrayView field, int roundIndex, QString &into, TimeValue *value = nullptr);
// The same with the output time text in bytes (it is ASCII), as the writer
// keeps and writes it.
[[nodiscard]] bool FormatValidTime(QStringView field, int roundIndex, QByteArray &into, TimeValue *value = nullptr);
[[nodiscard]] bool FormatValidTime(QByteArrayView field, int roundIndex, QByteArray &into, TimeValue *value = nullptr);

// An output time text in a buffer of its own, for the conversion's events:
// the longest (minutes of nine-digit hours, seconds and milliseconds) has
// 17 characters.
struct TimeText
{
    static constexpr qsizetype Capacity = 32;
    char bytes[Capacity];
    qsizetype size = 0;
    QByteArrayView view() const { return QByteArrayView(bytes, size); }
};
[[nodiscard]] bool FormatValidTime(QByteArrayView field, int roundIndex, TimeText &into, TimeValue *value = nullptr);
[[nodiscard]] bool FormatValidTime(QStringView field, int roundIndex, TimeText &into, TimeValue *value = nullptr);

// Times of fewer milliseconds than this fit 32 bits, with one value to
// spare (about 49 days).
inline constexpr qint64 MaxMilliseconds = 0xFFFFFFFF;
// Whether the field is a well-formed time (CheckTime), in the same look as
// its time in whole milliseconds goes to `milliseconds`: -1 for a time with
// more than three fraction digits (trailing zeros aside) or of
// MaxMilliseconds or more.
[[nodiscard]] bool CheckTimeMilliseconds(QByteArrayView field, qint64 &milliseconds);
// The output time text and the value of a time of `milliseconds`, exactly
// as FormatValidTime gives them for a field of that time.
void FormatTimeMilliseconds(quint32 milliseconds, int roundIndex, TimeText &into, TimeValue *value = nullptr);
// The same text written at `out`, which has room for TimeText::Capacity
// bytes; returns its length.
qsizetype PutTimeMilliseconds(quint32 milliseconds, int roundIndex, char *out, TimeValue *value = nullptr);
// The time of `milliseconds` in units of the rounding `roundIndex` (0 to
// 3 digits), as those two round it: times of the same units have the same
// text. -1 where they take another way (an exact half, another rounding).
qint64 MillisecondsInUnits(quint32 milliseconds, int roundIndex);
// The value of a time of `milliseconds`, as those two give it.
TimeValue MillisecondsValue(quint32 milliseconds);
