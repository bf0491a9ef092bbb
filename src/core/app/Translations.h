// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads the program's translation for the first of the user's interface
// languages that has one, from the resources (":/i18n/tallowick_<language>.qm"),
// and Qt's own for that language where installed, into `application`. English,
// the language of the texts, needs none.
// Returns whether a translation of the program was found.
bool InstallTranslations(QCoreApplication &application);
