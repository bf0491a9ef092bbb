// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/roles/Inventories.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"

#include "support/ScriptedPrompter.h"

#include <QtTest>

// Name cleaning, the cleaning of edited codes and the duplicate check.
class TestNameCleaning : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data is not run by itself: it
    // fills the rows for the slot named without the suffix, which then runs once per row.
    void cleanName_data();
    void cleanName();
    void cleanNameIsIdempotent_data();
    void cleanNameIsIdempotent();
    void illegalCharsAreExactlyNineteen();

    void cleanEditedCodes();
    void checkUniqueCodes_data();
    void checkUniqueCodes();
    void answerDecides_data();
    void answerDecides();
};

void TestNameCleaning::cleanName_data()
{
    // Each row below streams its values in the order of these columns, and QFETCH later looks them
    // up by column name and type, so a change here must be made in the rows and in both slots that
    // fetch them.
    QTest::addColumn<QString>("blankSep");
    QTest::addColumn<QString>("badChar");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cleaned");

    // The two blanks turn into blankSep and the two brackets into badChar, each character on its
    // own: "look at (left)" gives "look_at_~left~".
    QTest::newRow("blanks and brackets") << "_"
                                         << "~"
                                         << "look at (left)"
                                         << "look_at_~left~";
    QTest::newRow("dot") << "_"
                         << "~"
                         << "a.b"
                         << "a~b";
    QTest::newRow("number sign and question mark kept") << "_"
                                                        << "~"
                                                        << "#1?"
                                                        << "#1?";
    // An empty blankSep removes blanks instead of replacing them. Nothing here is illegal, so the
    // "#" given as badChar does not show up.
    QTest::newRow("blanks deleted") << ""
                                    << "#"
                                    << "push off"
                                    << "pushoff";
    // Both rules in one name: the hyphen becomes "#" while the blank vanishes, so "x-y z" ends as
    // "x#yz".
    QTest::newRow("hyphen and blank") << ""
                                      << "#"
                                      << "x-y z"
                                      << "x#yz";
    QTest::newRow("empty") << "_"
                           << "~"
                           << ""
                           << "";
    // Cleaning may leave nothing of a name that was not empty. Three blanks with an empty blankSep
    // give the empty string.
    QTest::newRow("blanks only, deleted") << ""
                                          << "~"
                                          << "   "
                                          << "";
    // Runs of blanks are not merged: three blanks give three underscores.
    QTest::newRow("blanks only, underscores") << "_"
                                              << "~"
                                              << "   "
                                              << "___";
    QTest::newRow("characters that are not illegal") << "_"
                                                     << "~"
                                                     << "#?@_|~[]{}\\^`09aZ"
                                                     << "#?@_|~[]{}\\^`09aZ";
    // Of the white space only the plain blank is replaced. A tab is neither a blank nor an illegal
    // character here.
    QTest::newRow("tab kept") << "_"
                              << "~"
                              << "a\tb"
                              << "a\tb";
    // The last character lies beyond U+FFFF and takes two QChars in a QString. Both halves have to
    // pass through untouched, or the character would be broken.
    QTest::newRow("accented and beyond U+00FF kept") << "_"
                                                     << "|" << QString::fromUtf8("é\u00ff\u0100\u20ac\U0001F600")
                                                     << QString::fromUtf8("é\u00ff\u0100\u20ac\U0001F600");
    // Nineteen characters in, nineteen replacements out. The "?" used as badChar is not illegal
    // itself, just like "#", which is missing between the quote and the dollar sign.
    QTest::newRow("every illegal character") << "_"
                                             << "?"
                                             << "!\"$%&'()*+,-./:;<=>"
                                             << "???????????????????";
    // The underscore put in for the blank is not illegal, so it is not replaced in turn by "#";
    // only the hyphen is.
    QTest::newRow("blank becomes underscore, then stays") << "_"
                                                          << "#"
                                                          << "a b-c"
                                                          << "a_b#c";
}

void TestNameCleaning::cleanName()
{
    QFETCH(QString, blankSep);
    QFETCH(QString, badChar);
    QFETCH(QString, name);
    QFETCH(QString, cleaned);
    // Both overloads must agree: this one takes the two replacements directly, the one below reads
    // them from BlankSep and BadChar of the state.
    QCOMPARE(CleanName(name, blankSep, badChar), cleaned);

    ConversionState state;
    state.BlankSep = blankSep;
    state.BadChar = badChar;
    QCOMPARE(CleanName(name, state), cleaned);
}

void TestNameCleaning::cleanNameIsIdempotent_data()
{
    // The rows are shared, so a row added to cleanName_data() is tested here as well, and its
    // cleaned text must itself come through CleanName() unchanged.
    cleanName_data();
}

void TestNameCleaning::cleanNameIsIdempotent()
{
    QFETCH(QString, blankSep);
    QFETCH(QString, badChar);
    QFETCH(QString, cleaned);
    // The expected text of the first cleaning serves as both input and result; the name column is
    // not needed.
    QCOMPARE(CleanName(cleaned, blankSep, badChar), cleaned);
}

void TestNameCleaning::illegalCharsAreExactlyNineteen()
{
    QString illegal;
    // The characters are collected in rising code order, so one comparison checks which ones are
    // illegal and that there are no others below U+3000. The bound must stay below 0x10000: a
    // char16_t wraps to 0 there and the loop would not end.
    for (char16_t u = 0; u < 0x3000; ++u) {
        if (IsIllegalChar(QChar(u)))
            illegal += QChar(u);
    }
    QCOMPARE(illegal, QStringLiteral("!\"$%&'()*+,-./:;<=>"));
}

namespace {

// Code tables as the wizard fills them, with the edited codes then set by hand.
WizardTables tablesWithEdited(const QStringList &actors, const QStringList &behaviors, const QStringList &modifiers)
{
    WizardTables tables;
    // Indexed by the value of the CodeKind. Slot 0 is null and the loop dereferences its entry
    // unchecked, so the kinds in CodeKinds must have the values 1 to 3, in the order actor,
    // behavior, modifier.
    const QStringList *lists[] = {nullptr, &actors, &behaviors, &modifiers};
    for (const CodeKind kind : CodeKinds) {
        TextTable &grid = tables.ABMgrid(kind);
        grid.setColumnCount(2);
        // One row more than there are codes, for the heading in row 0. Two codes make three rows,
        // and an empty list leaves a table with its heading only.
        grid.setRowCount(int(lists[size_t(kind)]->size()) + 1);
        grid.setCell(0, 0, QStringLiteral("found"));
        grid.setCell(1, 0, QStringLiteral("edited"));
        for (int i = 0; i < lists[size_t(kind)]->size(); ++i) {
            // The found codes code0, code1 and so on all differ, so a duplicate can come only from
            // the edited column.
            grid.setCell(0, i + 1, QStringLiteral("code%1").arg(i));
            grid.setCell(1, i + 1, lists[size_t(kind)]->at(i));
        }
    }
    return tables;
}

} // namespace

void TestNameCleaning::cleanEditedCodes()
{
    // The state is left at its defaults, and the results expected below rest on them: "_" for a
    // blank and "~" for an illegal character.
    ConversionState state;
    Inventories found;
    found.ActorCodes.add(QStringLiteral("a-b"));
    found.ActorCodes.add(QStringLiteral("a+b"));
    found.BehaviorCodes.add(QStringLiteral("walk fast"));
    WizardTables tables;
    FillWizardTables(tables, found, state);
    // Found codes are cleaned from the start; the user then types new ones.
    QCOMPARE(tables.GridAct.cell(1, 1), QStringLiteral("a~b"));
    tables.GridBeh.setCell(1, 1, QStringLiteral("run (slow)"));
    // A cell beyond the rows is not the table's: it stays as it is.
    tables.GridMod.setCell(1, 1, QStringLiteral("x y"));
    // The heading gets blanks and brackets on purpose, to show that cleaning leaves it alone.
    tables.GridAct.setCell(0, 0, QStringLiteral("OBS (actor) codes"));

    CleanEditedCodes(tables, state);

    // Column 0 keeps the codes as found (in whichever order the locale sorts them).
    QCOMPARE((QSet<QString>{tables.GridAct.cell(0, 1), tables.GridAct.cell(0, 2)}), (QSet<QString>{"a-b", "a+b"}));
    QCOMPARE(tables.GridAct.cell(1, 1), QStringLiteral("a~b"));
    QCOMPARE(tables.GridAct.cell(1, 2), QStringLiteral("a~b"));
    QCOMPARE(tables.GridAct.cell(0, 0), QStringLiteral("OBS (actor) codes"));
    QCOMPARE(tables.GridBeh.cell(0, 1), QStringLiteral("walk fast"));
    QCOMPARE(tables.GridBeh.cell(1, 1), QStringLiteral("run_~slow~"));
    QCOMPARE(tables.GridMod.cell(1, 1), QStringLiteral("x y"));

    // a-b and a+b now collide, and the check says so.
    ScriptedPrompter prompter;
    // With No the check returns true although it has found duplicates: the user chose to go on
    // with them.
    prompter.queue(Prompter::Answer::No);
    QVERIFY(CheckUniqueCodes(tables, prompter));
    QCOMPARE(prompter.shown, QStringList{"warn: Edited Actor names are not unqique. Fix (yes) or ignore (no)?"});
}

void TestNameCleaning::checkUniqueCodes_data()
{
    // The three lists go into the edited columns through tablesWithEdited(). In kinds every name
    // carries a blank in front, so that " Actor Modifier" fits straight between "Edited" and "
    // names" in the warning.
    QTest::addColumn<QStringList>("actors");
    QTest::addColumn<QStringList>("behaviors");
    QTest::addColumn<QStringList>("modifiers");
    QTest::addColumn<QString>("kinds"); // empty: no warning

    QTest::newRow("all unique") << QStringList{"A", "B"} << QStringList{"walk"} << QStringList{"x", "y"} << "";
    // Codes are compared within one table only, so "x" may be an actor, a behavior and a modifier
    // at once.
    QTest::newRow("same code in two tables is fine") << QStringList{"x"} << QStringList{"x"} << QStringList{"x"} << "";
    QTest::newRow("case differences are distinct")
        << QStringList{"Abc", "abc"} << QStringList{"walk", "Walk"} << QStringList{} << "";
    QTest::newRow("actor and modifier") << QStringList{"a", "a"} << QStringList{"b", "c"} << QStringList{"m", "n", "m"}
                                        << " Actor Modifier";
    QTest::newRow("behavior and modifier, in table order")
        << QStringList{"a"} << QStringList{"b", "b"} << QStringList{"m", "m"} << " Behavior Modifier";
    QTest::newRow("all three") << QStringList{"a", "a"} << QStringList{"b", "b"} << QStringList{"m", "m"}
                               << " Actor Behavior Modifier";
    // The empty cells are in rows 1 and 3 with "x" between them, so duplicates need not be
    // neighbours to be found.
    QTest::newRow("two empty cells are duplicates")
        << QStringList{"", "x", ""} << QStringList{"b"} << QStringList{} << " Actor";
    QTest::newRow("one empty cell is a name like any other")
        << QStringList{"", "x"} << QStringList{} << QStringList{} << "";
    QTest::newRow("heading-only tables skipped") << QStringList{} << QStringList{} << QStringList{} << "";
}

void TestNameCleaning::checkUniqueCodes()
{
    QFETCH(QStringList, actors);
    QFETCH(QStringList, behaviors);
    QFETCH(QStringList, modifiers);
    QFETCH(QString, kinds);
    const WizardTables tables = tablesWithEdited(actors, behaviors, modifiers);

    QCOMPARE(DuplicateCodeKinds(tables), kinds);
    ScriptedPrompter prompter;
    // Yes is queued for every row, also where no question should come. With unique codes the check
    // must return true and show nothing; with duplicates the Yes makes it return false.
    prompter.queue(Prompter::Answer::Yes);
    const bool goOn = CheckUniqueCodes(tables, prompter);
    if (kinds.isEmpty()) {
        QVERIFY(goOn);
        QVERIFY(prompter.shown.isEmpty());
    } else {
        QVERIFY(!goOn);
        QCOMPARE(prompter.shown,
                 QStringList{"warn: Edited" + kinds + " names are not unqique. Fix (yes) or ignore (no)?"});
    }
}

void TestNameCleaning::answerDecides_data()
{
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::newRow("Yes: fix, stop") << Prompter::Answer::Yes << false;
    QTest::newRow("No: ignore, go on") << Prompter::Answer::No << true;
}

void TestNameCleaning::answerDecides()
{
    QFETCH(Prompter::Answer, answer);
    QFETCH(bool, goOn);
    // Two equal actor codes are the smallest case that brings up the question, so the result
    // depends on the answer alone.
    const WizardTables tables = tablesWithEdited({"a", "a"}, {}, {});
    ScriptedPrompter prompter;
    prompter.queue(answer);
    QCOMPARE(CheckUniqueCodes(tables, prompter), goOn);
    QCOMPARE(prompter.unexpected, 0);
    // The cells are left as they were either way.
    QCOMPARE(tables.GridAct.cell(1, 2), QStringLiteral("a"));
}

// Supplies main() with a QCoreApplication, so the tests need no display. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNameCleaning)
#include "tst_namecleaning.moc"
