#pragma once

class QCoreApplication;

// Loads the program's translations for the user's interface languages from
// the resources (":/i18n/tallowick_<language>.qm"), and Qt's own where they
// are installed, and installs them in `application`. English needs none.
// Returns whether a translation of the program was found.
bool InstallTranslations(QCoreApplication &application);
