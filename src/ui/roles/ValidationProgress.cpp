// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/roles/ValidationProgress.h"

#include "ui/app/Dialogs.h"
#include "ui/app/NumberText.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <limits>

namespace {

// QProgressDialog counts in int; lines beyond that are shown to scale.
int toBar(qint64 value, qint64 total)
{
    constexpr qint64 limit = std::numeric_limits<int>::max();
    if (total <= limit)
        return int(value);
    return int(value * limit / total);
}

// The texts of this file, translated in the context "ValidationProgress".
struct ProgressTexts
{
    Q_DECLARE_TR_FUNCTIONS(ValidationProgress)
};

} // namespace

ValidationProgress::ValidationProgress(QWidget *parent, int delayMs)
    : m_dialog(new QProgressDialog(parent))
    , m_delayMs(delayMs)
{
    m_dialog->setObjectName(QStringLiteral("ValidationProgress"));
    m_dialog->setWindowTitle(ApplicationTitle);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setCancelButtonText(ProgressTexts::tr("Cancel"));
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(360);
    // This class alone decides when the dialog appears (in update()): the
    // dialog's own timing would start again with each file.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->reset();
    m_dialog->hide();
    // The Cancel button and the close box cancel; so does Escape, which
    // rejects the dialog.
    const auto cancel = [this] { m_cancelled = true; };
    QObject::connect(m_dialog, &QProgressDialog::canceled, m_dialog, cancel);
    QObject::connect(m_dialog, &QDialog::rejected, m_dialog, cancel);
}

ValidationProgress::~ValidationProgress()
{
    delete m_dialog;
}

void ValidationProgress::begin(const QString &label, qint64 total, int file, int fileCount)
{
    if (!m_dialog)
        return;
    if (!m_sinceStart.isValid())
        m_sinceStart.start();
    m_fileName = label;
    m_file = file;
    m_fileCount = fileCount;
    m_total = qMax<qint64>(total, 0);
    m_dialog->setRange(0, qMax(1, toBar(m_total, m_total)));
    update(0);
}

void ValidationProgress::advance(qint64 done)
{
    if (!m_dialog)
        return;
    update(qBound<qint64>(0, done, m_total));
}

void ValidationProgress::update(qint64 done)
{
    const QString format = m_activity == Activity::Checking
        ? ProgressTexts::tr("Checking %1 (file %2 of %3)\nline %4 of %5")
        : ProgressTexts::tr("Converting %1 (file %2 of %3)\nline %4 of %5");
    // One pass of arg(), so that a file name holding "%2" stays as it is.
    m_dialog->setLabelText(
        format.arg(m_fileName, NumberText(m_file), NumberText(m_fileCount), NumberText(done), NumberText(m_total)));
    m_dialog->setValue(toBar(done, m_total));
    // Once cancelled the dialog has hidden itself and stays hidden.
    if (!m_dialog->isVisible() && !m_cancelled && m_sinceStart.isValid() && m_sinceStart.elapsed() >= m_delayMs)
        m_dialog->show();
    if (m_dialog->isVisible())
        QCoreApplication::processEvents();
}

void ValidationProgress::finish()
{
    m_sinceStart.invalidate();
    m_cancelled = false;
    if (!m_dialog)
        return;
    m_dialog->reset();
    m_dialog->hide();
}
