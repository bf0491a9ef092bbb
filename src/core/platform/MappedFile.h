// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>
#include <thread>

class QFile;

// A regular file's bytes mapped into memory, read-only: the system hands
// the pages it already holds of the file, none cleared and none copied,
// where reading the file would first clear as many fresh pages and then
// copy every byte into them.
//
// Another program may cut the file short while it is mapped. The bytes
// past its new end then read as zero bytes (where they would otherwise end
// the process), and wasCut() says so from then on: whoever walked the
// bytes asks it afterwards before trusting what it found.
class MappedFile
{
public:
    // Maps the whole of `file` (open for reading); null where it cannot be
    // mapped (not a regular file, empty, a system without it, or too many
    // mapped at once), and the file is to be read instead.
    static std::shared_ptr<const MappedFile> map(QFile &file);

    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    const char *data() const { return m_data; }
    qsizetype size() const { return m_size; }
    // Whether a read found the file cut short since it was mapped.
    bool wasCut() const;
    // Lets the system take back the pages of the file read so far, on a
    // thread of its own: they stay in its cache of the file and are mapped
    // again as they are read, with the same bytes. For a pass that reads
    // few lines after one that read them all: the memory the process holds
    // is then not the whole file, and the pages are not left for the
    // process's end to take down.
    void releasePages() const;
    // Lets the system take back, at once, the pages that lie wholly within
    // bytes `from` to `to` (not included), read and not needed again soon
    // (in steps of two megabytes: less may stay).
    void releasePages(qsizetype from, qsizetype to) const;

private:
    MappedFile(const char *data, qsizetype size, int slot);

    const char *m_data;
    qsizetype m_size;
    int m_slot;                      // in the table the bus-error handler looks in
    mutable std::thread m_releasing; // ended before the file is unmapped
};
