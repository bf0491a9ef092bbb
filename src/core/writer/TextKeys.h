// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Text.h"

#include <QString>

#include <unordered_map>

// A map keyed by QString that is looked up with a QStringView, so that a
// field of a line can be looked up without a copy; hashed by HashText.
template<typename Value>
using TextMap = std::unordered_map<QString, Value, TextHash, TextEqual>;
