// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/NumberText.h"

#include <QLocale>

// Writes a count through the default QLocale, replacing the C locale, which omits group
// separators.
QString NumberText(qint64 number)
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(number);
}
