// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool installTranslator(QCoreApplication &application, const QString &fileName, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(fileName, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool InstallTranslations(QCoreApplication &application)
{
    // The languages in the user's order of preference. The texts are written
    // in English, so a user who puts English before German gets English.
    for (QString language : QLocale().uiLanguages()) {
        if (QLocale(language).language() == QLocale::English)
            return false;
        language.replace(u'-', u'_');
        // "tallowick_de_AT" falls back to "tallowick_de".
        if (installTranslator(application, QStringLiteral("tallowick_") + language, QStringLiteral(":/i18n"))) {
            // Qt's own texts (the buttons of its dialogs), when the system has them.
            installTranslator(application, QStringLiteral("qtbase_") + language,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return true;
        }
    }
    return false;
}
