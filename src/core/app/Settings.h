// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include <memory>

struct ConversionState;

// The store of the eight user settings: on Windows the registry key
// HKEY_CURRENT_USER\Software\Tallowick, elsewhere the native per-user
// settings file of "Tallowick"; the values sit in the section "Tallowick".
std::unique_ptr<QSettings> OpenSettingsStore();

// Reads the eight settings (defaults for what is missing or malformed) and
// derives BadChar.
void LoadSettings(ConversionState &state, QSettings &store);
// Writes the eight settings. BadChar is not stored.
void SaveSettings(const ConversionState &state, QSettings &store);
