// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes, read as a UTF-8 time field, to the time parser:
// every field that CheckTime accepts must format at each precision without
// overflow, into minutes, ":", seconds 0..59 and exactly R fraction digits.

#include "core/roles/TimeValues.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

void checkOutput(QStringView output, int roundIndex)
{
    const qsizetype colon = output.indexOf(u':');
    if (colon <= 0 || !allDigits(output.left(colon)))
        std::abort();
    QStringView rest = output.mid(colon + 1);
    if (roundIndex > 0) {
        const qsizetype dot = rest.indexOf(u'.');
        if (dot < 0 || rest.size() - dot - 1 != roundIndex || !allDigits(rest.mid(dot + 1)))
            std::abort();
        rest = rest.left(dot);
    }
    if (!allDigits(rest) || rest.size() > 2 || rest.toInt() > 59)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString field = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!CheckTime(field))
        return 0;
    const QStringView time = StripDatePrefix(field);
    for (int roundIndex = 0; roundIndex <= 3; ++roundIndex)
        checkOutput(FormatTime(time, roundIndex), roundIndex);
    return 0;
}
