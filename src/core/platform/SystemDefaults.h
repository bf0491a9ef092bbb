// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include <array>
#include <memory>

// The system's single-byte code page, one character a byte, where the
// system has one it calls ANSI (Windows): a byte that is no character on
// its own (a lead byte of a double-byte page, an unassigned byte) decodes
// as U+FFFD. False elsewhere, `table` untouched.
[[nodiscard]] bool SystemCodePage(std::array<char16_t, 256> &table);

// The per-user settings store of the program `name`: the registry key
// HKEY_CURRENT_USER\Software\<name> on Windows, the native settings file
// (organisation and application both `name`) elsewhere.
std::unique_ptr<QSettings> OpenUserSettings(const QString &name);
