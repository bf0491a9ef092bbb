// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/SystemDefaults.h"

#ifdef Q_OS_WIN
#include <QStringDecoder>
#endif

// Gets the system's byte-to-character table and opens a program's per-user settings, each in a
// Windows branch or another one chosen when compiling; the two functions share no state.
bool SystemCodePage(std::array<char16_t, 256> &table)
{
#ifdef Q_OS_WIN
    for (int byte = 0; byte < 256; ++byte) {
        // Made anew for each byte, so that a lead byte cannot pair with the byte after it.
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        const char c = char(byte);
        const QString text = decoder(QByteArrayView(&c, 1));
        table[size_t(byte)] = text.size() == 1 ? text.front().unicode() : u'\uFFFD';
    }
    return true;
#else
    Q_UNUSED(table);
    return false;
#endif
}

std::unique_ptr<QSettings> OpenUserSettings(const QString &name)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + name, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, name, name);
#endif
}
