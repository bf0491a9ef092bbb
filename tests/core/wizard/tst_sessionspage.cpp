// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/roles/Inventories.h"
#include "core/wizard/SessionTable.h"
#include "core/wizard/SessionsPage.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"

#include <QRandomGenerator>
#include <QtTest>

// Filling the tables from the inventories, and what the sessions page does
// to them: factor steps, the two file-name buttons, the fitted width.
class TestSessionsPage : public QObject
{
    Q_OBJECT

private slots:
    // Slots run in the order they are declared here, whatever the order of their definitions
    // below. Each one fills tables of its own, so none depends on what another has left behind.
    void fillTables();
    void fillEmptyInventories();

    void firstStepUp();
    void stepsDownAndUpKeepHiddenCells();
    void stepsOutsideTheRangeChangeNothing_data();
    void stepsOutsideTheRangeChangeNothing();
    void downToZeroAndBack();

    void fileNameButtons_data();
    void fileNameButtons();

    void fitWidth_data();
    void fitWidth();

    void duplicateLabelsInFewLines_data();
    void duplicateLabelsInFewLines();

    void tableKeepsEveryCell();
};

namespace {

Inventories threeSessions()
{
    // The second file has no name, which makes the third session the case for a missing file name.
    // The last number of each session is what the "# lines" column shows.
    Inventories found;
    found.FileNames = {"obs1", ""};
    found.addSession(0, u"S1", 2, 12);
    found.addSession(0, u"S 2", 14, 7);
    found.addSession(1, u"S3", 2, 1);
    return found;
}

WizardTables filled(const Inventories &found, const ConversionState &state = {})
{
    WizardTables tables;
    FillWizardTables(tables, found, state);
    return tables;
}

QStringList row(const TextTable &table, int r)
{
    // Reads only as far as columnCount(), so cells hidden by a step down do not appear. Tests that
    // look at hidden cells call cell() instead.
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c)
        cells << table.cell(c, r);
    return cells;
}

QStringList column(const TextTable &table, int c)
{
    // Starts with the heading in row 0 and stops at rowCount(); callers that want the sessions
    // alone drop the first entry.
    QStringList cells;
    for (int r = 0; r < table.rowCount(); ++r)
        cells << table.cell(c, r);
    return cells;
}

void step(WizardTables &tables, StepDirection direction, int times = 1)
{
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling slot still runs on with fewer steps taken.
    for (int i = 0; i < times; ++i)
        QVERIFY(StepFactorCount(tables, direction));
}

} // namespace

void TestSessionsPage::fillTables()
{
    Inventories found = threeSessions();
    ConversionState state;
    // Blanks are deleted and illegal characters become "#", unlike with the default state, so
    // "child (2)" is expected as "child#2#" and "look at" as "lookat".
    state.BlankSep.clear();
    state.BadChar = QStringLiteral("#");
    for (const char *code : {"Mother", "child (2)"})
        found.ActorCodes.add(QString::fromLatin1(code));
    found.BehaviorCodes.add(QStringLiteral("look at"));
    found.ModifierCodes.add(QStringLiteral("x.y"));
    const WizardTables tables = filled(found, state);

    QCOMPARE(tables.GridUnit.columnCount(), 3);
    QCOMPARE(tables.GridUnit.rowCount(), 4);
    QCOMPARE(row(tables.GridUnit, 0), (QStringList{"File name", "Session name", "# lines"}));
    QCOMPARE(row(tables.GridUnit, 2), (QStringList{"obs1", "S 2", "7"})); // labels are not cleaned
    QCOMPARE(row(tables.GridUnit, 3), (QStringList{"", "S3", "1"}));
    QCOMPARE(tables.FactorCount, 0);
    QVERIFY(!tables.IgnoreComments);

    QCOMPARE(tables.GridAct.columnCount(), 2);
    QCOMPARE(tables.GridAct.rowCount(), 3);
    QCOMPARE(row(tables.GridAct, 0), (QStringList{"OBS actor codes", "Edited actor codes"}));
    // "Mother" was added first, yet "child (2)" comes first in the table: the codes are sorted,
    // and not by plain character value, which would put the capital M ahead.
    QCOMPARE(row(tables.GridAct, 1), (QStringList{"child (2)", "child#2#"}));
    QCOMPARE(row(tables.GridAct, 2), (QStringList{"Mother", "Mother"}));
    QCOMPARE(row(tables.GridBeh, 0), (QStringList{"OBS behavior codes", "Edited behavior codes"}));
    QCOMPARE(row(tables.GridBeh, 1), (QStringList{"look at", "lookat"}));
    QCOMPARE(row(tables.GridMod, 0), (QStringList{"OBS modifiers", "Edited modifiers"}));
    QCOMPARE(row(tables.GridMod, 1), (QStringList{"x.y", "x#y"}));
}

void TestSessionsPage::fillEmptyInventories()
{
    WizardTables tables = filled(threeSessions());
    // Set by hand, without the columns a real step would add: the second fill must reset the count
    // whatever state it finds.
    tables.FactorCount = 3;
    // No actor codes were found, so row 4 lies beyond the single heading row. The cell is stored
    // all the same, and the fill must clear such hidden cells too.
    tables.GridAct.setCell(1, 4, QStringLiteral("left over"));
    // A second fill starts from scratch.
    FillWizardTables(tables, Inventories{}, ConversionState{});
    QCOMPARE(tables.FactorCount, 0);
    QCOMPARE(tables.GridUnit.rowCount(), 1);
    for (const CodeKind kind : CodeKinds) {
        QCOMPARE(tables.ABMgrid(kind).rowCount(), 1);
        QCOMPARE(tables.ABMgrid(kind).columnCount(), 2);
    }
    QCOMPARE(tables.GridAct.cell(1, 4), QString());
}

void TestSessionsPage::firstStepUp()
{
    WizardTables tables = filled(threeSessions());
    // ChangeFactorCount() takes the new count along with the direction, while StepFactorCount()
    // works from the current count.
    QVERIFY(ChangeFactorCount(tables, 1, StepDirection::Up));
    QCOMPARE(tables.FactorCount, 1);
    // Three fixed columns come before the factors, so factor k sits in column k + 2 and the grid
    // has FactorCount + 3 columns. The strip of factor names uses the same columns.
    QCOMPARE(tables.GridUnit.columnCount(), 4);
    QCOMPARE(column(tables.GridUnit, 3), (QStringList{"Factor#1", "", "", ""}));
    QCOMPARE(tables.GridFactorNames.columnCount(), 4);
    QCOMPARE(tables.GridFactorNames.rowCount(), 1);
    QCOMPARE(row(tables.GridFactorNames, 0), (QStringList{"--->", "Edit factor names--->", "--->", "Factor#1"}));
}

void TestSessionsPage::stepsDownAndUpKeepHiddenCells()
{
    WizardTables tables = filled(threeSessions());
    step(tables, StepDirection::Up, 3);
    QCOMPARE(row(tables.GridUnit, 0),
             (QStringList{"File name", "Session name", "# lines", "Factor#1", "Factor#2", "Factor#3"}));
    // The user names the factors, renames a heading and types levels of factor 3.
    tables.GridFactorNames.setCell(4, 0, QStringLiteral("Group"));
    // Column 4 belongs to factor 2 and column 5 to factor 3. The name in the strip and the heading
    // in GridUnit are separate cells, and so are set separately.
    tables.GridFactorNames.setCell(5, 0, QStringLiteral("Sex"));
    tables.GridUnit.setCell(5, 0, QStringLiteral("renamed"));
    tables.GridUnit.setCell(5, 1, QStringLiteral("F"));
    tables.GridUnit.setCell(5, 3, QStringLiteral("M"));

    // From three factors to two: column 5 drops out of both grids, but the levels typed into it
    // stay stored.
    step(tables, StepDirection::Down);
    QCOMPARE(tables.GridUnit.columnCount(), 5);
    QCOMPARE(tables.GridFactorNames.columnCount(), 5);
    // The name of factor 2, now the last, is reset; its heading is not.
    QCOMPARE(row(tables.GridFactorNames, 0),
             (QStringList{"--->", "Edit factor names--->", "--->", "Factor#1", "Factor#2"}));

    step(tables, StepDirection::Up);
    QCOMPARE(tables.FactorCount, 3);
    // The step up writes the default heading over "renamed", while the levels "F" and "M" in rows
    // 1 and 3 come back as they were typed.
    QCOMPARE(column(tables.GridUnit, 5), (QStringList{"Factor#3", "F", "", "M"}));
    QCOMPARE(tables.GridFactorNames.cell(5, 0), QStringLiteral("Factor#3"));
    QCOMPARE(tables.GridFactorNames.cell(4, 0), QStringLiteral("Factor#2"));
}

void TestSessionsPage::stepsOutsideTheRangeChangeNothing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<StepDirection>("direction");
    // The count may run from 0 to 7, and each row starts at one end and tries to step past it.
    QTest::newRow("down at 0") << 0 << StepDirection::Down;
    QTest::newRow("up at 7") << 7 << StepDirection::Up;
}

void TestSessionsPage::stepsOutsideTheRangeChangeNothing()
{
    QFETCH(int, start);
    QFETCH(StepDirection, direction);
    WizardTables tables = filled(threeSessions());
    step(tables, StepDirection::Up, start);
    // Taken before the refused step, so that the comparisons below also catch a heading or a name
    // being reset on the way to the refusal.
    const QStringList headings = row(tables.GridUnit, 0);
    const QStringList names = row(tables.GridFactorNames, 0);

    QVERIFY(!StepFactorCount(tables, direction));
    QCOMPARE(tables.FactorCount, start);
    QCOMPARE(tables.GridUnit.columnCount(), start + 3);
    QCOMPARE(row(tables.GridUnit, 0), headings);
    QCOMPARE(row(tables.GridFactorNames, 0), names);
    // Nor does a count that is not one step away.
    QVERIFY(!ChangeFactorCount(tables, 8, StepDirection::Up));
    QVERIFY(!ChangeFactorCount(tables, -1, StepDirection::Down));
    // Both counts lie within the range but are not one step up from the start: 2 is two steps from
    // 0, and 5 lies below 7.
    QVERIFY(!ChangeFactorCount(tables, start == 0 ? 2 : 5, StepDirection::Up));
    QCOMPARE(tables.FactorCount, start);
    QCOMPARE(tables.GridUnit.columnCount(), start + 3);
}

void TestSessionsPage::downToZeroAndBack()
{
    WizardTables tables = filled(threeSessions());
    step(tables, StepDirection::Up);
    tables.GridFactorNames.setCell(3, 0, QStringLiteral("Group"));
    tables.GridUnit.setCell(3, 2, QStringLiteral("ctl"));

    // Unlike the step from three factors to two, the step to zero leaves no last factor whose name
    // could be reset, so "Group" stays in the strip.
    step(tables, StepDirection::Down);
    QCOMPARE(tables.FactorCount, 0);
    QCOMPARE(tables.GridUnit.columnCount(), 3);
    // The hidden strip keeps its cells and its count until the next step up.
    QCOMPARE(tables.GridFactorNames.cell(3, 0), QStringLiteral("Group"));

    step(tables, StepDirection::Up);
    QCOMPARE(tables.GridFactorNames.cell(3, 0), QStringLiteral("Factor#1"));
    // The level typed in row 2 survives the trip to zero and back, as with the higher counts.
    QCOMPARE(column(tables.GridUnit, 3), (QStringList{"Factor#1", "", "ctl", ""}));
}

void TestSessionsPage::fileNameButtons_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("sessionSep");
    QTest::addColumn<QStringList>("once");
    QTest::addColumn<QStringList>("twice");

    // This button replaces the label, so a second click changes nothing. The session without a
    // file name becomes "File3": it belongs to the second file, so the 3 is the number of the
    // session, not of the file.
    QTest::newRow("make label") << false << "_" << QStringList{"obs1", "obs1", "File3"}
                                << QStringList{"obs1", "obs1", "File3"};
    // This button puts the name in front of whatever label is there, so a second click adds it
    // again: "S1" becomes "obs1_S1" and then "obs1_obs1_S1".
    QTest::newRow("add with underscore") << true << "_" << QStringList{"obs1_S1", "obs1_S 2", "File3_S3"}
                                         << QStringList{"obs1_obs1_S1", "obs1_obs1_S 2", "File3_File3_S3"};
    QTest::newRow("add without separator") << true << "" << QStringList{"obs1S1", "obs1S 2", "File3S3"}
                                           << QStringList{"obs1obs1S1", "obs1obs1S 2", "File3File3S3"};
}

void TestSessionsPage::fileNameButtons()
{
    QFETCH(bool, add);
    QFETCH(QString, sessionSep);
    QFETCH(QStringList, once);
    QFETCH(QStringList, twice);
    WizardTables tables = filled(threeSessions());
    auto click = [&] {
        if (add)
            AddFileNameToSessionLabel(tables, sessionSep);
        else
            MakeFileNameSessionLabel(tables);
    };
    click();
    QCOMPARE(column(tables.GridUnit, 1).mid(1), once);
    click();
    QCOMPARE(column(tables.GridUnit, 1).mid(1), twice);
    QCOMPARE(tables.GridUnit.cell(1, 0), QStringLiteral("Session name"));
    // The made-up "File3" goes into the label only; the file name cell of that session stays
    // empty.
    QCOMPARE(column(tables.GridUnit, 0), (QStringList{"File name", "obs1", "obs1", ""}));
}

void TestSessionsPage::fitWidth_data()
{
    QTest::addColumn<int>("factors");
    QTest::addColumn<int>("width");
    // The expected widths fit the sum of the columns plus 1 for each column plus 20, but at least
    // 600. Four factors give 570 + 7 + 20 = 597, which is raised to 600; five give 650 + 8 + 20 =
    // 678.
    QTest::newRow("1 factor") << 1 << 600;
    QTest::newRow("4 factors: 597") << 4 << 600;
    QTest::newRow("5 factors") << 5 << 678;
    QTest::newRow("6 factors") << 6 << 759;
    QTest::newRow("7 factors") << 7 << 840;
}

void TestSessionsPage::fitWidth()
{
    QFETCH(int, factors);
    QFETCH(int, width);
    // The three fixed columns, 250 in all; each factor then adds a column of 80.
    QList<int> widths{100, 100, 50};
    for (int k = 1; k <= factors; ++k)
        widths << 80;
    QCOMPARE(FitWidthFor(widths), width);
}

// It can stand ahead of the last two tests because their slots are already declared in the class;
// the moc include has to come after the class definition.
QTEST_GUILESS_MAIN(TestSessionsPage)
// Interleaved sessions share a few labels among thousands: the warning
// names the first sessions of each label and the first labels, and counts
// the rest, so that its box fits the screen.
void TestSessionsPage::duplicateLabelsInFewLines_data()
{
    QTest::addColumn<int>("labels");   // L1, L2, ... given in turn
    QTest::addColumn<int>("sessions"); // in all
    QTest::addColumn<QStringList>("lines");
    // With two labels in turn over ten sessions, L1 gets the odd numbers and L2 the even ones.
    // Five is the most that are named, so nothing is left to count.
    QTest::newRow("five sessions of a label are all named")
        << 2 << 10
        << QStringList{"Sessions 1, 3, 5, 7 and 9 are all labelled L1.",
                       "Sessions 2, 4, 6, 8 and 10 are all labelled L2."};
    QTest::newRow("past five, the rest are counted")
        << 1 << 7 << QStringList{"Sessions 1, 2, 3, 4, 5 and 2 more are all labelled L1."};
    // Nine labels over eighteen sessions give each label two, hence "both" and not "all". Eight
    // labels get a line of their own and the ninth is only counted.
    QTest::newRow("past eight labels, one more")
        << 9 << 18
        << QStringList{"Sessions 1 and 10 are both labelled L1.",   "Sessions 2 and 11 are both labelled L2.",
                       "Sessions 3 and 12 are both labelled L3.",   "Sessions 4 and 13 are both labelled L4.",
                       "Sessions 5 and 14 are both labelled L5.",   "Sessions 6 and 15 are both labelled L6.",
                       "Sessions 7 and 16 are both labelled L7.",   "Sessions 8 and 17 are both labelled L8.",
                       "1 more label is given to several sessions."};
    QStringList many;
    // Each label comes back every 12 sessions, 1000 times in all: L1 is in sessions 1, 13, 25, 37
    // and 49, and 995 more. The first arg() fills both places marked %1, the session and the label
    // number.
    for (int label = 1; label <= 8; ++label)
        many << QStringLiteral("Sessions %1, %2, %3, %4, %5 and 995 more are all labelled L%1.")
                    .arg(label)
                    .arg(label + 12)
                    .arg(label + 24)
                    .arg(label + 36)
                    .arg(label + 48);
    // Twelve labels less the eight listed above.
    many << "4 more labels are each given to several sessions.";
    QTest::newRow("twelve labels taking turns in 12,000 sessions") << 12 << 12000 << many;
}

void TestSessionsPage::duplicateLabelsInFewLines()
{
    QFETCH(int, labels);
    QFETCH(int, sessions);
    QFETCH(QStringList, lines);
    Inventories found;
    found.FileNames = {"obs"};
    // Session k + 1 gets label k % labels + 1, so the labels take turns; with two labels the
    // sessions run L1, L2, L1, L2.
    for (int k = 0; k < sessions; ++k)
        found.addSession(0, QStringLiteral("L%1").arg(k % labels + 1), k + 2, 1);
    const ConversionState state;
    const WizardTables tables = filled(found, state);
    // The text holds one sentence a line with no newline at the end, which would add an empty
    // entry to the split list.
    QCOMPARE(DuplicateSessionLabelsText(tables, DuplicateSessionLabels(tables, state)).split(u'\n'), lines);
}

// A table keeps each cell as written, whether its column holds a few texts
// often repeated or a text of its own on most rows, and as a column turns
// from the one to the other: random writes, read back against a plain grid.
void TestSessionsPage::tableKeepsEveryCell()
{
    // The fixed seed gives the same writes on every run, so a failure can be repeated.
    QRandomGenerator random(11);
    // No column or row count is ever set on this table: cells must be kept and read back whatever
    // the counts say.
    TextTable table;
    std::vector<std::vector<QString>> plain(5);
    // A row that the plain column has not reached reads as empty, which is what the table must
    // return for a cell never written.
    const auto read = [&plain](int column, int row) {
        const auto &cells = plain[size_t(column)];
        return size_t(row) < cells.size() ? cells[size_t(row)] : QString();
    };
    // Column 4 shows a code set from row 1 on; the set changing afterwards
    // changes nothing in the table.
    CodeSet codes;
    for (int i = 0; i < 1200; ++i)
        codes.add(QStringLiteral("c%1").arg(random.bounded(5000)));
    table.setCell(4, 0, QStringLiteral("header"));
    table.showCodes(4, codes);
    plain[4] = {QStringLiteral("header")};
    // The expected rows are taken from the set's own iteration, so the test does not depend on its
    // order or on how it treats a code drawn twice.
    for (const QString &code : codes)
        plain[4].push_back(code);
    for (int i = 0; i < 300; ++i)
        codes.add(QStringLiteral("a%1").arg(i));
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 3000; ++i) {
            const int column = random.bounded(5);
            // Columns 0 and 1 repeat a few texts; 2 and 3 have many, more so
            // in later rounds; column 4 gets a few texts over its codes in
            // the first round, then so many that it keeps a text a row, some
            // of them the very text the row shows.
            if (column == 4 && round != 1 && random.bounded(8) != 0)
                continue;
            // Columns 0 and 1 draw from t0 to t4 only. The others draw from 1000 texts in round 0
            // and from 6000 in round 5, which makes repeats ever rarer.
            const int texts = column < 2 ? 5 : 1000 * (round + 1);
            // Column 3 spreads its writes over 4000 rows, so many of its cells stay empty between
            // filled ones; the others stay within 1500.
            const int row = random.bounded(column == 3 ? 4000 : 1500);
            // About one write in twenty is empty, so that clearing a filled cell is tested as
            // well.
            QString text = random.bounded(20) == 0 ? QString() : QStringLiteral("t%1").arg(random.bounded(texts));
            // A third of the writes to column 4 use a text the column already shows, either from
            // the same row or from some row below 1200. Writing a code over itself must not change
            // what is read.
            if (column == 4 && random.bounded(3) == 0)
                text = read(4, random.bounded(2) ? row : random.bounded(1200));
            table.setCell(column, row, text);
            auto &cells = plain[size_t(column)];
            // The plain column grows just far enough for this row; the cells skipped on the way
            // are empty strings.
            if (size_t(row) >= cells.size())
                cells.resize(size_t(row) + 1);
            cells[size_t(row)] = text;
        }
        // Goes one column past the last, and from row -1 to rows that no write reaches. Such cells
        // must read as empty instead of failing.
        for (int column = 0; column < 6; ++column)
            for (int row = -1; row < 4100; ++row) {
                const QString expected = column < 5 && row >= 0 ? read(column, row) : QString();
                if (table.cell(column, row) != expected)
                    QFAIL(qPrintable(QStringLiteral("cell %1, %2 in round %3").arg(column).arg(row).arg(round)));
                // appendCell() must add the cell to what the string already holds and not replace
                // it. For an empty or absent cell the ">" stays alone.
                QString appended = QStringLiteral(">");
                table.appendCell(column, row, appended);
                QCOMPARE(appended, QLatin1Char('>') + expected);
            }
    }
    // A copy is a table of its own.
    TextTable copy = table;
    // The write goes to the copy and the original is read again afterwards, so any storage the two
    // still shared would show up here.
    copy.setCell(0, 0, QStringLiteral("changed"));
    QCOMPARE(table.cell(0, 0), read(0, 0));
    QCOMPARE(copy.cell(0, 0), QStringLiteral("changed"));
}

#include "tst_sessionspage.moc"
