// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Text.h"

#include "core/kernels/Hash.h"

#include <QDateTime>
#include <QLocale>

// Cheaper than qHash on a field (bench_hash); tst_sharedstate hashText: every unit counts, a view hashes as its copy.
quint64 HashText(QStringView text, quint64 seed)
{
    return kernels::HashBytes(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)),
                              seed);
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

QString LocalTimestamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
        locale.toString(now.time(), QLocale::LongFormat);
}
