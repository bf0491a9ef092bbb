// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the edited-codes reader as a .tdf file and
// restores them into small code tables. The first byte answers the
// missing-header question (odd = Yes); the rest is the file.

#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/WizardTables.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

namespace {

class BytePrompter : public Prompter
{
public:
    explicit BytePrompter(bool yes)
        : m_yes(yes)
    {
    }
    Answer confirm(const QString &) override { return m_yes ? Answer::Yes : Answer::No; }
    Answer warn(const QString &) override { return m_yes ? Answer::Yes : Answer::No; }
    Answer askYesAllAbort(const QString &) override { return m_yes ? Answer::Yes : Answer::Abort; }
    void error(const QString &) override {}
    void inform(const QString &) override {}

private:
    bool m_yes;
};

void fill(TextTable &table, std::initializer_list<const char *> codes)
{
    table.setColumnCount(2);
    table.setRowCount(int(codes.size()) + 1);
    int row = 1;
    for (const char *code : codes) {
        table.setCell(0, row, QString::fromLatin1(code));
        table.setCell(1, row, QString::fromLatin1(code));
        ++row;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    WizardTables tables;
    fill(tables.GridAct, {"Child", "Mother"});
    fill(tables.GridBeh, {"look at", "play", ""});
    fill(tables.GridMod, {"left"});

    BytePrompter prompter(data[0] & 1);
    NullLog log;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    (void)RestoreCodesDevice(tables, buffer, QStringLiteral("fuzz.tdf"), prompter, log);

    // Whatever the file held, the tables keep their shape and their codes as found.
    if (tables.GridAct.rowCount() != 3 || tables.GridAct.cell(0, 1) != QLatin1String("Child"))
        __builtin_trap();
    return 0;
}
