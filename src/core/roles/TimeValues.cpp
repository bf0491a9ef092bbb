#include "core/roles/TimeValues.h"

#include "core/app/Text.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr int MaxWholeDigits = 9;     // hours, minutes or seconds
constexpr int MaxFractionDigits = 18; // keeps the fraction's value within 64 bits

bool isDigits(QStringView text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A number part of a time: a non-empty run of digits of bounded length.
bool isNumberPart(QStringView text, int maxDigits)
{
    return !text.isEmpty() && text.size() <= maxDigits && isDigits(text);
}

qint64 toInteger(QStringView digits)
{
    qint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// Position of the decimal separator: the first ".", or else the first ",".
qsizetype decimalSeparator(QStringView text)
{
    const qsizetype dot = text.indexOf(u'.');
    return dot >= 0 ? dot : text.indexOf(u',');
}

// 10^n, exact in extended precision for every n up to 27.
long double powerOfTen(int n)
{
    long double power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

} // namespace

QStringView StripDatePrefix(QStringView text)
{
    // A date such as 14-12-2023 before the time of day: the first dash is the
    // 3rd character and the first blank the 11th.
    if (text.indexOf(u'-') == 2 && text.indexOf(u' ') == 10)
        return text.mid(11);
    return text;
}

bool CheckTime(QStringView text)
{
    const QStringView time = StripDatePrefix(text);
    if (time.isEmpty())
        return false;

    const qsizetype dots = time.count(u'.') + time.count(u',');
    if (dots > 1 || time.count(u':') > 2)
        return false;

    // Only the seconds carry a fraction: the separator comes after the last colon.
    const qsizetype separator = decimalSeparator(time);
    const qsizetype lastColon = time.lastIndexOf(u':');
    if (separator >= 0 && separator < lastColon)
        return false;

    const QStringView whole = separator >= 0 ? time.left(separator) : time;
    if (separator >= 0 && !isNumberPart(time.mid(separator + 1), MaxFractionDigits))
        return false;
    for (qsizetype start = 0;;) {
        const qsizetype colon = whole.indexOf(u':', start);
        const qsizetype end = colon < 0 ? whole.size() : colon;
        if (!isNumberPart(whole.mid(start, end - start), MaxWholeDigits))
            return false;
        if (colon < 0)
            return true;
        start = colon + 1;
    }
}

bool CheckEventType(QStringView lowerCasedText, const std::array<QString, 4> &eventTypeWords)
{
    for (int word = 1; word <= 3; ++word)
        if (ContainsWord(lowerCasedText, eventTypeWords[size_t(word)]))
            return true;
    return false;
}

QString FormatTime(QStringView text, int roundIndex)
{
    // Fraction: its value F and its number of digits L.
    QStringView time = text;
    qint64 fraction = 0;
    int fractionDigits = 0;
    const qsizetype separator = decimalSeparator(time);
    if (separator >= 0) {
        const QStringView digits = time.mid(separator + 1);
        fraction = toInteger(digits);
        fractionDigits = int(digits.size());
        time = time.left(separator);
    }

    // Whole seconds from [[hours:]minutes:]seconds.
    // hours:minutes:seconds folds as (h * 60 + m) * 60 + s = h * 3600 + m * 60 + s.
    qint64 whole = 0;
    qint64 part = 0;
    for (QChar c : time) {
        if (c == u':') {
            whole = (whole + part) * 60;
            part = 0;
        } else {
            part = part * 10 + (c.unicode() - u'0');
        }
    }
    whole += part;

    // Rounding as the extended-precision arithmetic does it: the fraction is
    // divided in 80-bit precision and kept as a double, the sum and the scaled
    // value are formed in 80-bit precision, the product is kept as a double
    // and rounded half to even.
    const long double scale = powerOfTen(roundIndex);
    const double q = double(static_cast<long double>(fraction) / powerOfTen(fractionDigits));
    const long double sum = static_cast<long double>(q) + static_cast<long double>(whole);
    const double scaled = double(sum * scale);
    const int previousMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    qint64 units = qint64(std::nearbyint(scaled));
    std::fesetround(previousMode);

    QString fractionText;
    if (roundIndex > 0) {
        const QString digits = QStringLiteral("000") + QString::number(units);
        fractionText = QLatin1Char('.') + digits.right(roundIndex);
        units = digits.left(digits.size() - roundIndex).toLongLong();
    }
    return QString::number(units / 60) + QLatin1Char(':') + QString::number(units % 60) + fractionText;
}
