// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QuaZip;

// The parts of a ZIP archive, read within a bound: together they may
// inflate to at most `budget` bytes. The sizes the archive declares are
// checked before anything is inflated, and the bytes actually inflated are
// counted as they come, since a declared size may lie.
class ZipParts
{
public:
    ZipParts(QIODevice &device, qint64 budget);
    ~ZipParts();
    ZipParts(const ZipParts &) = delete;
    ZipParts &operator=(const ZipParts &) = delete;

    // Opens the archive and lists its parts; false with `reason` when it
    // cannot be read or declares more than the budget.
    [[nodiscard]] bool open(QString &reason);
    // Whether a part of that name (letter case aside) is in the archive.
    bool has(const QString &name) const;
    // The size a part says it inflates to (0 for one not there).
    qint64 declaredSize(const QString &name) const;

    // Hands the inflated bytes of part `name` to `consume` block by block;
    // `consume` returns false to stop early (which is no failure). False
    // with `reason` when the part is missing or damaged or the bound is
    // passed.
    [[nodiscard]] bool read(const QString &name, const std::function<bool(QByteArrayView)> &consume, QString &reason);

    // How many bytes have been inflated so far; setInflated puts the count
    // back, for a part that is read again.
    qint64 inflated() const { return m_inflated; }
    void setInflated(qint64 inflated) { m_inflated = inflated; }
    // For tests: when not 0, blocks of sizes drawn from this seed.
    void setBlockSeed(quint32 seed) { m_blockSeed = seed; }

private:
    struct Entry
    {
        QString name; // as the archive spells it
        qint64 size = 0;
    };
    QIODevice &m_device;
    std::unique_ptr<QuaZip> m_zip;
    QHash<QString, Entry> m_entries; // by lower-cased name
    qint64 m_budget;
    qint64 m_inflated = 0;
    quint32 m_blockSeed = 0;
};

// The reasons the workbook reader gives (translated).
namespace WorkbookReasons {
QString notAnArchive();
QString damagedPart(const QString &part);
QString missingPart(const QString &part);
QString tooLarge();
QString beyondMemory();
} // namespace WorkbookReasons
