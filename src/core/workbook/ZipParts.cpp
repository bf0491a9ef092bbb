// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/ZipParts.h"

#include "core/workbook/WorkbookReader.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

// Lists an archive's parts by lower-cased name, then inflates one part at a time, block by block,
// into a callback. open must succeed before read, which works on the archive that open leaves in
// m_zip. All reads share one running count against the budget.
constexpr qint64 BlockSize = qint64(256) * 1024;

} // namespace

ZipParts::ZipParts(QIODevice &device, qint64 budget)
    : m_device(device)
    , m_budget(budget)
{
}

// Defined here because the header only forward-declares QuaZip, and unique_ptr needs the whole
// type to delete it.
ZipParts::~ZipParts() = default;

bool ZipParts::open(QString &reason)
{
    m_zip = std::make_unique<QuaZip>(&m_device);
    if (!m_zip->open(QuaZip::mdUnzip)) {
        reason = WorkbookReasons::notAnArchive();
        return false;
    }
    qint64 declared = 0;
    const QList<QuaZipFileInfo64> infos = m_zip->getFileInfoList64();
    // Asked after the listing, since an empty list alone does not tell a failure from an archive
    // without parts.
    if (m_zip->getZipError() != UNZ_OK) {
        reason = WorkbookReasons::notAnArchive();
        return false;
    }
    for (const QuaZipFileInfo64 &info : infos) {
        // Without the cap a declared size of 2^64 - 1 would become -1 and lower the sum. The sum
        // is within the budget before each addition, so it cannot overflow while the budget is
        // below 2^62.
        const qint64 size = qint64(qMin<quint64>(info.uncompressedSize, quint64(1) << 62));
        declared += size;
        if (declared > m_budget) {
            reason = WorkbookReasons::tooLarge();
            return false;
        }
        // Of names that differ only in letter case the last one listed stays, though the sizes of
        // all of them count.
        m_entries.insert(info.name.toLower(), Entry{info.name, size});
    }
    return true;
}

bool ZipParts::has(const QString &name) const
{
    return m_entries.contains(name.toLower());
}

qint64 ZipParts::declaredSize(const QString &name) const
{
    const auto found = m_entries.constFind(name.toLower());
    return found == m_entries.cend() ? 0 : found->size;
}

bool ZipParts::read(const QString &name, const std::function<bool(QByteArrayView)> &consume, QString &reason)
{
    const auto found = m_entries.constFind(name.toLower());
    if (found == m_entries.cend()) {
        reason = WorkbookReasons::missingPart(name);
        return false;
    }
    if (!m_zip->setCurrentFile(found->name, QuaZip::csSensitive)) {
        reason = WorkbookReasons::damagedPart(name);
        return false;
    }
    QuaZipFile part(m_zip.get());
    if (!part.open(QIODevice::ReadOnly)) {
        reason = WorkbookReasons::damagedPart(name);
        return false;
    }
    QByteArray block(BlockSize, Qt::Uninitialized);
    bool stopped = false;
    QRandomGenerator sizes(m_blockSeed);
    for (;;) {
        qint64 size = BlockSize;
        // About one draw in eight gives 1 to 262143 bytes, the others 1 to 63, as the upper bound
        // is exclusive.
        if (m_blockSeed != 0)
            size = sizes.bounded(8) == 0 ? qint64(sizes.bounded(1, int(BlockSize))) : qint64(sizes.bounded(1, 64));
        const qint64 got = part.read(block.data(), size);
        if (got < 0) {
            reason = WorkbookReasons::damagedPart(name);
            return false;
        }
        if (got == 0)
            break;
        // Counted before the block is handed on, so the block that passes the budget never reaches
        // `consume`.
        m_inflated += got;
        if (m_inflated > m_budget) {
            reason = WorkbookReasons::tooLarge();
            return false;
        }
        if (!consume(QByteArrayView(block.constData(), got))) {
            stopped = true;
            break;
        }
    }
    // The checksum is compared on closing, so the error is read only afterwards. By then `consume`
    // has had every block, and a false result does not take them back.
    part.close();
    // A part read to its end must match its checksum.
    if (!stopped && part.getZipError() != UNZ_OK) {
        reason = WorkbookReasons::damagedPart(name);
        return false;
    }
    return true;
}

namespace WorkbookReasons {

QString notAnArchive()
{
    return QCoreApplication::translate("Workbook", "its archive is damaged or cut short");
}

QString damagedPart(const QString &part)
{
    return QCoreApplication::translate("Workbook", "its part %1 is damaged").arg(part);
}

QString missingPart(const QString &part)
{
    return QCoreApplication::translate("Workbook", "its part %1 is missing").arg(part);
}

QString tooLarge()
{
    // The text names MaxInflation, not m_budget, so it is true only when the caller derives the
    // budget from that factor.
    return QCoreApplication::translate("Workbook", "its parts would inflate to more than %1 times its size")
        .arg(MaxInflation);
}

QString beyondMemory()
{
    return QCoreApplication::translate("Workbook", "its parts would not fit in the memory available");
}

} // namespace WorkbookReasons
