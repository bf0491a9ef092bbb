// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The values the windows keep between runs, beside the seven conversion
// settings and in the same store and section ("Tallowick"), each under a
// name of its own. A missing or malformed value reads as empty.
namespace WindowSettings {

// The last folder used by a file dialog of one kind of file.
enum class FolderKind { Exports, Erx, Codes, Sessions, Log, Pictures };
QString folder(FolderKind kind);
void setFolder(FolderKind kind, const QString &folder);

// The last sets of export files opened, the newest first.
QList<QStringList> recentExports();
void setRecentExports(const QList<QStringList> &sets);

// The main window's geometry, as QWidget::saveGeometry gives it.
QByteArray mainWindowGeometry();
void setMainWindowGeometry(const QByteArray &geometry);

// The log's font, as QFont::toString gives it.
QString logFont();
void setLogFont(const QString &font);

} // namespace WindowSettings
