// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/SaveProgress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

constexpr qint64 Megabyte = 1000 * 1000;

QString megabytes(qint64 bytes)
{
    return QLocale().toString((bytes + Megabyte / 2) / Megabyte);
}

} // namespace

SaveProgress::SaveProgress(QWidget *parent, int delayMs)
    : m_parent(parent)
    , m_delayMs(delayMs)
{
}

SaveProgress::~SaveProgress()
{
    delete m_dialog.data();
}

bool SaveProgress::advance(qint64 written, qint64 total)
{
    if (!m_sinceStart.isValid())
        m_sinceStart.start();
    if (!m_dialog && m_sinceStart.elapsed() >= m_delayMs) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("SaveProgress"));
        m_dialog->setWindowTitle(QCoreApplication::translate("SaveProgress", "Saving"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setRange(0, 1000);
        m_dialog->show();
    }
    if (!m_dialog)
        return true;
    //: The file being saved, then how much of it is written.
    m_dialog->setLabelText(QCoreApplication::translate("SaveProgress", "Saving %1\n%2 of %3 MB")
                               .arg(QFileInfo(m_fileName).fileName(), megabytes(written), megabytes(total)));
    // Setting the value of a modal progress dialog lets the windows paint
    // and the Cancel button be pressed.
    m_dialog->setValue(total > 0 ? int(written * 1000 / total) : 1000);
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
