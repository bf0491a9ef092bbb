// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/WindowSettings.h"

#include "core/app/Settings.h"

namespace WindowSettings {

namespace {

// Each read and write below enters this group first, so a changed name would leave the values
// already kept out of reach.
const QString Section = QStringLiteral("Tallowick");

namespace Key {
const QString RecentExports = QStringLiteral("RecentExports");
// Used inside an entry of the RecentExports array, not directly in the section.
const QString RecentFiles = QStringLiteral("Files");
const QString MainWindowGeometry = QStringLiteral("MainWindowGeometry");
const QString LogFont = QStringLiteral("LogFont");
} // namespace Key

// These names are what the store holds, so renaming one loses the folder remembered under it.
QString folderKey(FolderKind kind)
{
    switch (kind) {
    case FolderKind::Exports:
        return QStringLiteral("FolderExports");
    case FolderKind::Erx:
        return QStringLiteral("FolderErx");
    case FolderKind::Codes:
        return QStringLiteral("FolderCodes");
    case FolderKind::Sessions:
        return QStringLiteral("FolderSessions");
    case FolderKind::Log:
        return QStringLiteral("FolderLog");
    case FolderKind::Pictures:
        return QStringLiteral("FolderPictures");
    }
    // Reached only by a value outside the enum; with no default case above, a compiler can warn of
    // a kind that has no name yet.
    return QString();
}

// An absent key gives an invalid QVariant, which the callers' toString() or toByteArray() turns
// into an empty value.
QVariant read(const QString &key)
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    store->beginGroup(Section);
    return store->value(key);
}

// The group is never ended, as the store goes with the call; its destructor writes out pending
// changes.
void write(const QString &key, const QVariant &value)
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    store->beginGroup(Section);
    store->setValue(key, value);
}

} // namespace

QString folder(FolderKind kind)
{
    return read(folderKey(kind)).toString();
}

void setFolder(FolderKind kind, const QString &folder)
{
    write(folderKey(kind), folder);
}

// Stored as an array (one entry a set) so that the file stays readable and
// any character of a path survives.
QList<QStringList> recentExports()
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    store->beginGroup(Section);
    QList<QStringList> sets;
    // Gives 0 when no array was ever written, so the result is an empty list.
    const int count = store->beginReadArray(Key::RecentExports);
    for (int i = 0; i < count; ++i) {
        store->setArrayIndex(i);
        const QStringList files = store->value(Key::RecentFiles).toStringList();
        // The Open Recent menu takes the first file of each set for its caption, so an empty set
        // must not get through.
        if (!files.isEmpty())
            sets.append(files);
    }
    store->endArray();
    return sets;
}

void setRecentExports(const QList<QStringList> &sets)
{
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    store->beginGroup(Section);
    // A shorter list must not leave the entries of a longer one behind.
    store->remove(Key::RecentExports);
    // Two sets become size=2, 1/Files and 2/Files: QSettings counts entries from 1 in the store,
    // though setArrayIndex takes 0 and 1.
    store->beginWriteArray(Key::RecentExports, int(sets.size()));
    for (int i = 0; i < sets.size(); ++i) {
        store->setArrayIndex(i);
        store->setValue(Key::RecentFiles, sets.at(i));
    }
    store->endArray();
}

QByteArray mainWindowGeometry()
{
    return read(Key::MainWindowGeometry).toByteArray();
}

void setMainWindowGeometry(const QByteArray &geometry)
{
    write(Key::MainWindowGeometry, geometry);
}

// Empty until a font has been chosen; the main window then leaves the log's font alone.
QString logFont()
{
    return read(Key::LogFont).toString();
}

void setLogFont(const QString &font)
{
    write(Key::LogFont, font);
}

} // namespace WindowSettings
