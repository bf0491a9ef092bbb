// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/FileMessages.h"

#include "core/app/Paths.h"

#include <QCoreApplication>

namespace {

// Builds the translated texts about files; the struct only gives tr() its context, "FileMessages",
// under which translations are looked up.
struct FileTexts
{
    Q_DECLARE_TR_FUNCTIONS(FileMessages)
};

} // namespace

QString SavedText(const QString &fileName)
{
    return FileTexts::tr("%1 saved").arg(FileNameOnly(fileName));
}

QString OpenedText(const QString &fileName)
{
    return FileTexts::tr("%1 opened").arg(FileNameOnly(fileName));
}

QString FileProblemText(const QString &reason, const QString &fileName)
{
    // Both values go in at once, so a "%2" inside the reason stays as text.
    return FileTexts::tr("%1; the file is %2").arg(reason, FileNameOnly(fileName));
}
