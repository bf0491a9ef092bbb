#include "ui/roles/ValidationProgress.h"

#include "ui/app/Dialogs.h"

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

} // namespace

ValidationProgress::ValidationProgress(QWidget *parent, int delayMs)
    : m_dialog(new QProgressDialog(parent))
{
    m_dialog->setObjectName(QStringLiteral("ValidationProgress"));
    m_dialog->setWindowTitle(ApplicationTitle);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(360);
    m_dialog->setMinimumDuration(delayMs);
    // The dialog decides itself when to appear (below); its own timer,
    // started on construction, must not show it between passes.
    m_dialog->reset();
    m_dialog->hide();
}

ValidationProgress::~ValidationProgress()
{
    delete m_dialog;
}

void ValidationProgress::begin(const QString &label, qint64 total)
{
    if (!m_dialog)
        return;
    if (!m_sinceStart.isValid())
        m_sinceStart.start();
    m_fileName = label;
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
                               ? QCoreApplication::translate("ValidationProgress", "Checking %1\nline %2 of %3")
                               : QCoreApplication::translate("ValidationProgress", "Converting %1\nline %2 of %3");
    const QString text = format.arg(m_fileName)
                             .arg(done)
                             .arg(m_total);
    m_dialog->setLabelText(text);
    m_dialog->setValue(toBar(done, m_total));
    if (!m_dialog->isVisible() && m_sinceStart.isValid() && m_sinceStart.elapsed() >= m_dialog->minimumDuration())
        m_dialog->show();
    if (m_dialog->isVisible())
        QCoreApplication::processEvents();
}

void ValidationProgress::finish()
{
    if (!m_dialog)
        return;
    m_dialog->reset();
    m_dialog->hide();
    m_sinceStart.invalidate();
}
