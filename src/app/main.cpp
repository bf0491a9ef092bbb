// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Translations.h"
#include "core/platform/Memory.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ProgramIcon.h"
#include "ui/app/TallowickUnit.h"

#include <QApplication>

// Sets up the application's name, icon, font and translations, then shows the main window and runs
// the event loop until it ends.
int main(int argc, char *argv[])
{
    KeepLargeBlocksApart();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowick"));
    QApplication::setApplicationVersion(QStringLiteral(TALLOWICK_VERSION));
    // Ties the window to its menu entry (and icon) where the desktop asks.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tallowick.Tallowick"));
    QApplication::setWindowIcon(TallowickIcon());
    QApplication::setFont(ProgramFont());
    InstallTranslations(application);

    // Declared ahead of the window that is built on it, so it is destroyed only after the window.
    WidgetDialogs dialogs;
    TObsToErx window(dialogs);
    window.show();
    return application.exec();
}
