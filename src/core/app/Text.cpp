#include "core/app/Text.h"

#include <QDateTime>
#include <QLocale>

#include <cstring>

namespace {

// Multiplies and folds the high half down, so every bit of `h` reaches the
// low bits that hash tables use.
quint64 Mix(quint64 h, quint64 multiplier)
{
    h *= multiplier;
    return h ^ (h >> 32);
}

} // namespace

quint64 HashText(QStringView text, quint64 seed)
{
    const char16_t *p = text.utf16();
    qsizetype units = text.size();
    quint64 h = seed + quint64(units) * 0x9E3779B97F4A7C15ULL;
    for (; units >= 4; units -= 4, p += 4) {
        quint64 word;
        std::memcpy(&word, p, sizeof word);
        h = Mix(h ^ word, 0xBF58476D1CE4E5B9ULL);
    }
    if (units > 0) {
        quint64 word = 0;
        for (qsizetype i = 0; i < units; ++i)
            word |= quint64(p[i]) << (16 * i);
        h = Mix(h ^ word, 0x94D049BB133111EBULL);
    }
    return Mix(h, 0xBF58476D1CE4E5B9ULL);
}

QString LowerAscii(QStringView text)
{
    QString result = text.toString();
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + (u'a' - u'A')));
    }
    return result;
}

QString LocalTimestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(now.time(), QLocale::LongFormat);
}
