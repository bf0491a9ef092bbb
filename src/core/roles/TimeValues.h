#pragma once

#include <QString>
#include <QStringView>

#include <array>

// A time field with a date before it ("14-12-2023 10:15:30.5": the first
// "-" is the 3rd character and the first blank the 11th) without that date;
// any other field comes back whole.
QStringView StripDatePrefix(QStringView text);

// True when the field (raw, not lower-cased) is a well-formed time:
// [[hours:]minutes:]seconds[.fraction], "," allowed for ".", optionally
// after a date prefix.
bool CheckTime(QStringView text);

// True when the lower-cased field contains the start, stop or point word
// (EventTypeWords 1..3; index 0 unused). An empty word never matches.
bool CheckEventType(QStringView lowerCasedText, const std::array<QString, 4> &eventTypeWords);

// The output time text of an accepted time field (date prefix already
// removed) at the precision `roundIndex` (0 seconds .. 3 milliseconds):
// minutes, ":", seconds 0..59, and "." with exactly roundIndex digits.
QString FormatTime(QStringView text, int roundIndex);
// The same into `into`, whose storage is reused from event to event.
void FormatTime(QStringView text, int roundIndex, QString &into);
