// SPDX-License-Identifier: GPL-3.0-or-later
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

// Half of qHash's time a field (bench_hash); tst_sharedstate hashText: every unit counts, a view hashes as its copy.
quint64 HashText(QStringView text, quint64 seed)
{
    return HashBytes(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)), seed);
}

QString LowerAscii(QStringView text)
{
    QString result = text.toString();
    LowerAsciiInPlace(result);
    return result;
}

void LowerAsciiInPlace(QString &text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + (u'a' - u'A')));
    }
}

quint64 HashBytes(const char *bytes, qsizetype size, quint64 seed)
{
    const char *p = bytes;
    // One more than the length: Mix keeps 0 at 0, and an empty text must
    // still change the seed.
    quint64 h = quint64(size + 1) * 0x9E3779B97F4A7C15ULL;
    quint64 word = 0;
    if (size >= 8) {
        // Eight bytes a step; the last step reads the last eight, which may
        // overlap the step before, so that no byte is read one by one.
        const char *last = p + size - 8;
        for (; p < last; p += 8) {
            std::memcpy(&word, p, sizeof word);
            h = Mix(h ^ word, 0xBF58476D1CE4E5B9ULL);
        }
        std::memcpy(&word, last, sizeof word);
    } else if (size > 0) {
        // One to seven bytes: the first four and the last four hold them all.
        const size_t four = size_t(qMin<qsizetype>(size, 4));
        quint32 first = 0;
        quint32 lastFour = 0;
        std::memcpy(&first, p, four);
        std::memcpy(&lastFour, p + size - qsizetype(four), four);
        word = quint64(first) | quint64(lastFour) << 32;
    }
    h = Mix(h ^ word, 0x94D049BB133111EBULL);
    // The seed comes in at the last step only: the texts of a chain are
    // hashed side by side, each waiting on the one before for one step.
    return Mix(h ^ seed, 0xBF58476D1CE4E5B9ULL);
}

QString LocalTimestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
        locale.toString(now.time(), QLocale::LongFormat);
}
