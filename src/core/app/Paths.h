// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The path without its extension. The extension is the text from the last
// ".", provided no folder separator ("\" or "/") or ":" follows that ".";
// otherwise the path comes back whole. The folder part stays.
QString StripExt(QStringView path);

// The file's name without its folder; "\" and "/" both separate folders.
QString FileNameOnly(QStringView path);
