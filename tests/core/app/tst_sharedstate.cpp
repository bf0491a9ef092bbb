// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/CodeSet.h"
#include "core/app/ConversionState.h"
#include "core/app/Paths.h"
#include "core/app/SafeSave.h"
#include "core/app/Settings.h"
#include "core/app/Text.h"
#include "core/kernels/ShortCopy.h"
#include "core/platform/FileSync.h"
#include "core/platform/HugePageAllocator.h"

#include "support/TestSettings.h"

#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Code sets, paths and the settings store.
class TestSharedState : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the locale for all tests, so that the expected orders do not hang on the machine's
    // own. codeSetUnderCLocale changes it for a while and puts this one back.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void codeSet_data();
    void codeSet();
    void codeSetReadBetweenAdds();
    void codeSetUnderCLocale();
    void stripExt_data();
    void stripExt();
    void fileNameOnly_data();
    void fileNameOnly();
    void lowerAscii();
    void hashText_data();
    void hashText();
    void largeVectorKeepsItsValues();
    void copyShortCopiesExactly();
    void saveReplacesTheOldFile();

    void settingsDefaults();
    void settingsStored_data();
    void settingsStored();
    void settingsRoundTrip();
};

// Each row gives texts in the order they are added and the order texts() must return them in.
void TestSharedState::codeSet_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("case-sensitive, duplicates dropped")
        << QStringList{"Walk", "walk", "Walk"} << QStringList{"walk", "Walk"};
    // By code points the order would be B, Z, _x, a, b, eclair, Éclair: capitals first and the
    // accented letter last.
    QTest::newRow("linguistic, not code-point order") << QStringList{"b", "B", "a", "_x", "Éclair", "eclair", "Z"}
                                                      << QStringList{"_x", "a", "b", "B", "eclair", "Éclair", "Z"};
    // An a with a combining accent and the single accented letter look alike and compare as equal
    // in a collator, yet they are different strings. Both must stay, while the repeated first one
    // is dropped.
    QTest::newRow("collator-equal texts both kept")
        << QStringList{"a\u0301", "\u00e1", "a\u0301"} << QStringList{"a\u0301", "\u00e1"};
    QTest::newRow("empty text is a code") << QStringList{"x", ""} << QStringList{"", "x"};
}

void TestSharedState::codeSet()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    CodeSet set = NewCodeSet();
    for (const QString &text : added)
        set.add(text);
    QCOMPARE(set.texts(), expected);
    // Goes through the added texts, not the expected ones, so a text dropped as a duplicate must
    // be found as well.
    for (const QString &text : added)
        QVERIFY(set.contains(text));
}

// Texts added in any order, with reads in between, come out in the one
// order the comparison gives, each once and under the id it was given. One
// round adds more texts than are sorted by their keys at a time.
void TestSharedState::codeSetReadBetweenAdds()
{
    // Texts of Latin-1 characters alone, and texts with a character beyond
    // (kept as UTF-16), mixed.
    const QStringList alphabet{"a", "B", "b",       "\u00e9", "e",      "E",     "_",
                               " ", "1", "a\u0301", "\u00e1", "\u20ac", "\u03a9"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QStringList all;
    QSet<QString> known;
    CodeSet set;
    for (const int added : {400, 400, 140000, 400}) {
        // The upper bound of bounded() is left out: texts have 1 to 4 pieces of the alphabet, or 1
        // to 8 in the large round. About a quarter of the short ones are a single piece out of 13,
        // so each round is sure to add many texts again.
        const int longest = added > 1000 ? 9 : 5;
        for (int i = 0; i < added; ++i) {
            QString text;
            for (int n = random.bounded(1, longest); n > 0; --n)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            // Only a text's first appearance goes into the list, which makes its place there the
            // id the set should give it. The set is handed the repeats too, and they must not use
            // up an id.
            if (!known.contains(text)) {
                known.insert(text);
                all.append(text);
            }
            set.add(text);
        }
        QStringList expected = all;
        // Sorting by the set's own compare() checks that texts() agrees with it. Whether that
        // order is the right one is left to the rows of codeSet.
        std::sort(expected.begin(), expected.end(),
                  [&set](const QString &a, const QString &b) { return set.compare(a, b) < 0; });
        QCOMPARE(set.size(), expected.size());
        QCOMPARE(set.texts(), expected);
        for (qsizetype id = 0; id < all.size(); ++id)
            QCOMPARE(set.idOf(all.at(id)), int(id));
        // Looks at every 97th place only, which keeps the large round quick.
        for (qsizetype i = 0; i < set.size(); i += 97) {
            QCOMPARE(set.text(set.idAt(i)), expected.at(i));
            // Starting from "x" tells appending from overwriting.
            QString appended = QStringLiteral("x");
            set.appendText(set.idAt(i), appended);
            QCOMPARE(appended, QLatin1Char('x') + expected.at(i));
        }
        // A copy keeps its texts when the set changes.
        const CodeSet copy = set;
        // The letters l, t and r are not in the alphabet, so no random text can equal this one,
        // and the count in it differs from round to round. It joins the lists so that the next
        // round expects it under its id.
        const QString later = QStringLiteral("\u20ac later %1").arg(all.size());
        set.add(later);
        known.insert(later);
        all.append(later);
        QCOMPARE(copy.size(), expected.size());
        QVERIFY(!copy.contains(later));
        QCOMPARE(copy.texts(), expected);
    }
}

// The set is made and filled while the C locale is the default, whose plain order would be A, B,
// a, b. The linguistic order must come out all the same.
void TestSharedState::codeSetUnderCLocale()
{
    QLocale::setDefault(QLocale::c());
    CodeSet set;
    for (const char *text : {"b", "B", "a", "A"})
        set.add(QString::fromLatin1(text));
    // Put back before the check, because a failing QCOMPARE returns from the function at once and
    // would leave the C locale to the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(set.texts(), (QStringList{"a", "A", "b", "B"}));
}

// An extension starts at the last dot, and only if no slash, backslash or colon comes after it. So
// "a.b.txt" loses only ".txt", and "my.dir/day1" keeps its folder's dot.
void TestSharedState::stripExt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no dot") << "day1"
                            << "day1";
    QTest::newRow("windows path") << R"(C:\data\day1.txt)"
                                  << R"(C:\data\day1)";
    QTest::newRow("two dots") << "a.b.txt"
                              << "a.b";
    QTest::newRow("dot in folder, backslash") << R"(C:\my.data\day1)"
                                              << R"(C:\my.data\day1)";
    QTest::newRow("dot in folder, slash") << "my.dir/day1"
                                          << "my.dir/day1";
    QTest::newRow("unix path") << "/home/u/obs 1.csv"
                               << "/home/u/obs 1";
    QTest::newRow("drive colon after dot") << "a.b:c"
                                           << "a.b:c";
    // A dot with nothing after it counts as an empty extension and goes too.
    QTest::newRow("trailing dot") << "day1."
                                  << "day1";
}

void TestSharedState::stripExt()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(StripExt(path), expected);
}

// Both kinds of separator are expected to work on every platform, so neither row is tied to an
// operating system.
void TestSharedState::fileNameOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslash") << R"(C:\data\day1.txt)"
                               << "day1.txt";
    QTest::newRow("slash") << "/home/u/obs 1.txt"
                           << "obs 1.txt";
    QTest::newRow("bare") << "day1.txt"
                          << "day1.txt";
}

void TestSharedState::fileNameOnly()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FileNameOnly(path), expected);
}

void TestSharedState::lowerAscii()
{
    // Only A to Z may change: the T between the two accented capitals is lowered, while they stay
    // as they are.
    QCOMPARE(LowerAscii(u"Time_RELATIVE \u00c9T\u00c4"), QString::fromUtf16(u"time_relative \u00c9t\u00c4"));
}

void TestSharedState::hashText_data()
{
    QTest::addColumn<QString>("text");
    // Lengths around the four units that HashText reads at a time.
    for (const char *text :
         {"", "a", "ab", "abc", "abcd", "abcde", "Child 1", "abcdefgh", "abcdefghi", "Impatient behavior"})
        QTest::newRow(text) << QString::fromLatin1(text);
    // Five characters but six units, as the last one lies beyond U+FFFF and takes a surrogate
    // pair. The hash has to take in units above one byte.
    QTest::newRow("beyond Latin-1") << QString::fromUtf16(u"\u0142\u20ac\u00e9x\U0001F600");
}

// The hash of a text depends on every unit of it and on nothing beside it:
// a view inside a longer text hashes as a copy of it does, and changing any
// one unit, or adding one, changes the hash. Chained as LineKinds chains the
// fields of a line, the text cut in two at each place hashes differently.
void TestSharedState::hashText()
{
    QFETCH(QString, text);
    const quint64 hash = HashText(text);
    // The view starts one unit in and has five units after it. A hash that read a step of four
    // past the end, or one unit before the start, would come out different from that of the text
    // alone.
    const QString around = QStringLiteral("\u00ff") + text + QStringLiteral("#####");
    QCOMPARE(HashText(QStringView(around).mid(1, text.size())), hash);
    QVERIFY(HashText(text + u'a') != hash);
    // A hash given as the second argument must count, or chained fields would hash like single
    // ones.
    QVERIFY(HashText(text, hash) != hash);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString changed = text;
        // Flips a bit in the unit's upper byte: "a", U+0061, becomes U+0161. A hash that took only
        // the lower bytes would miss the change.
        changed[i] = QChar(char16_t(changed[i].unicode() ^ 0x100));
        QVERIFY2(HashText(changed) != hash, qPrintable(QStringLiteral("unit %1 unread").arg(i)));
    }
    QSet<quint64> cuts;
    // The left part's hash seeds that of the right part. "ab" has three cuts, before, between and
    // after its letters, and must give three hashes; the empty text has one.
    for (qsizetype at = 0; at <= text.size(); ++at)
        cuts.insert(HashText(QStringView(text).mid(at), HashText(QStringView(text).left(at))));
    QCOMPARE(cuts.size(), text.size() + 1);
}

// A vector that grows from the heap into blocks of huge pages of their own
// and back keeps every value on the way; a large block begins on a huge
// page, so that no small page lies before it.
// A save over an existing file puts the new one in its place, while the
// old one is let go of afterwards; holding on to whatever bears the name
// never waits (a pipe would wait for a writer).
void TestSharedState::saveReplacesTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.erx"));
    // Succeeds only if the save reports success and leaves no reason for a failure behind. The
    // inner function tells the save whether all bytes were written.
    const auto save = [&path](const QByteArray &bytes) {
        QString reason;
        const bool saved = SaveFileSafely(
            path, [&bytes](QSaveFile &file) { return file.write(bytes) == bytes.size(); }, reason);
        return saved && reason.isEmpty();
    };
    // A mebibyte first and three bytes after it: if the old file were written over in place, its
    // tail would show in what is read back.
    QVERIFY(save(QByteArray(1 << 20, 'o')));
    QVERIFY(save("new"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("new"));

    {
        // Holding a name that does not exist must simply come to nothing; the test only asks that
        // making and dropping the hold go well.
        const ReplacedFileHold missing(dir.filePath(QStringLiteral("none")));
    }
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    {
        // Nobody opens this pipe for writing, so an open that waits for a writer would hang here.
        // Getting past this block is the whole check.
        const ReplacedFileHold held(pipe);
    }
#endif
}

// Fills a vector one value at a time, copies it, and shrinks the first one, so that values move at
// each change of storage. Each value is seven times its index, which shows at once if one has been
// lost or shifted.
void TestSharedState::largeVectorKeepsItsValues()
{
    LargeVector<qint64> values;
    // 3 * 2^20 values of 8 bytes are 24 MiB, far more than one huge page, and push_back reaches
    // that through many smaller blocks.
    for (qint64 i = 0; i < (qint64(3) << 20); ++i)
        values.push_back(i * 7);
    QCOMPARE(values.size(), size_t(3) << 20);
#ifdef Q_OS_LINUX
    // The address must be a multiple of 2 MiB, asked for on Linux alone.
    QCOMPARE(quintptr(values.data()) % (quintptr(2) << 20), quintptr(0));
#endif
    LargeVector<qint64> copy = values;
    values.resize(10);
    // The ten values left have to survive the move to a small block; the last of them is 9 * 7 =
    // 63.
    values.shrink_to_fit();
    // Checks every 4099th value of the copy, and the last one apart, since the steps need not land
    // on it.
    for (qint64 i = 0; i < qint64(copy.size()); i += 4099)
        QCOMPARE(copy[size_t(i)], i * 7);
    QCOMPARE(copy.back(), ((qint64(3) << 20) - 1) * 7);
    QCOMPARE(values.back(), qint64(63));
}

// Every size, in each of the ways it is copied: the bytes given and no
// byte after them.
void TestSharedState::copyShortCopiesExactly()
{
    const QByteArray source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEF";
    for (qsizetype size = 0; size <= 40; ++size) {
        QByteArray target(48, '.');
        // Different offsets into source and target keep the two from being aligned alike. The 42
        // bytes of the source leave room for the largest size, 40, from the second byte on.
        char *end = kernels::CopyShort(target.data() + 3, source.constData() + 1, size);
        QCOMPARE(end, target.data() + 3 + size);
        // For size 2 the target must read three dots, "12" and 43 dots, 48 bytes in all. A byte
        // written too far on either side replaces a dot.
        QCOMPARE(target, QByteArray("...") + source.mid(1, size) + QByteArray(45 - size, '.'));
    }
}

void TestSharedState::settingsDefaults()
{
    TemporarySettingsStore store;
    ConversionState state;
    // The fields are first set to other values, so that the defaults found below must come from
    // LoadSettings and not from a fresh state.
    state.BadCharIndex = 4;
    state.BlankSep.clear();
    state.ShowConvert = true;
    state.CsvSeparator = u';';
    LoadSettings(state, *OpenSettingsStore());
    QCOMPARE(state.BadCharIndex, 0);
    QCOMPARE(state.BadChar, QStringLiteral("~"));
    QCOMPARE(state.BlankSep, QStringLiteral("_"));
    QCOMPARE(state.SessionSep, QStringLiteral("_"));
    QCOMPARE(state.CodeSep, QStringLiteral("_"));
    QCOMPARE(state.RoundIndex, 0);
    QCOMPARE(state.MaxLineIndex, 0);
    QCOMPARE(state.ShowConvert, false);
    QCOMPARE(state.CsvSeparator, u',');
}

// A row stores one value under a key and names the field it must show up in; the two names often
// differ, as with BadCharX and BadChar.
void TestSharedState::settingsStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("BadCharX 3 gives ?") << "BadCharX" << QVariant(3) << "BadChar" << QVariant("?");
    // Numbers have to be read from text as well as from integers. Values out of range or not
    // numeric fall back to the first choice, "~".
    QTest::newRow("BadCharX as text") << "BadCharX" << QVariant("2") << "BadChar" << QVariant("#");
    QTest::newRow("BadCharX out of range") << "BadCharX" << QVariant(9) << "BadChar" << QVariant("~");
    QTest::newRow("BadCharX not a number") << "BadCharX" << QVariant("x") << "BadChar" << QVariant("~");
    QTest::newRow("ShowConvert text 1") << "ShowConvert" << QVariant("1") << "ShowConvert" << QVariant(true);
    QTest::newRow("ShowConvert integer 1") << "ShowConvert" << QVariant(1) << "ShowConvert" << QVariant(true);
    QTest::newRow("ShowConvert text 0") << "ShowConvert" << QVariant("0") << "ShowConvert" << QVariant(false);
    QTest::newRow("ShowConvert integer 0") << "ShowConvert" << QVariant(0) << "ShowConvert" << QVariant(false);
    // Only 1, as text or as a number, turns the switch on; "yes" here and 2 further down leave it
    // off.
    QTest::newRow("ShowConvert garbage") << "ShowConvert" << QVariant("yes") << "ShowConvert" << QVariant(false);
    QTest::newRow("RoundX 3") << "RoundX" << QVariant(3) << "RoundIndex" << QVariant(3);
    QTest::newRow("RoundX out of range") << "RoundX" << QVariant(4) << "RoundIndex" << QVariant(0);
    QTest::newRow("MAX 5") << "MAX" << QVariant(5) << "MaxLineIndex" << QVariant(5);
    QTest::newRow("MAX negative") << "MAX" << QVariant(-1) << "MaxLineIndex" << QVariant(0);
    QTest::newRow("ShowConvert 2") << "ShowConvert" << QVariant(2) << "ShowConvert" << QVariant(false);
    // A stored empty text is a choice of its own and stays empty, unlike a missing key, which
    // settingsDefaults expects to give "_".
    QTest::newRow("BSC empty") << "BSC" << QVariant("") << "BlankSep" << QVariant("");
    // The separators are "" or "_"; anything else reads as the default.
    QTest::newRow("SSC other text") << "SSC" << QVariant(" ; ") << "CodeSep" << QVariant("_");
    QTest::newRow("BSC other text") << "BSC" << QVariant("-") << "BlankSep" << QVariant("_");
    QTest::newRow("USC other text") << "USC" << QVariant("__") << "SessionSep" << QVariant("_");
    // The CSV separator is stored by name; anything else reads as the comma.
    QTest::newRow("CsvSeparator semicolon")
        << "CsvSeparator" << QVariant("semicolon") << "CsvSeparator" << QVariant(";");
    QTest::newRow("CsvSeparator comma") << "CsvSeparator" << QVariant("comma") << "CsvSeparator" << QVariant(",");
    QTest::newRow("CsvSeparator bare ;") << "CsvSeparator" << QVariant(";") << "CsvSeparator" << QVariant(",");
    // The name must match in case too: with a capital S it reads as the comma.
    QTest::newRow("CsvSeparator other text")
        << "CsvSeparator" << QVariant("Semicolon") << "CsvSeparator" << QVariant(",");
}

void TestSharedState::settingsStored()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    TemporarySettingsStore store;
    {
        // The store that writes goes out of scope with this block, before LoadSettings opens
        // another to read from.
        auto settings = OpenSettingsStore();
        settings->setValue(QStringLiteral("Tallowick/") + name, stored);
    }
    ConversionState state;
    LoadSettings(state, *OpenSettingsStore());
    // Gathers the fields by name, so that one comparison serves all rows. A field name missing
    // here would give an invalid QVariant and fail the row. The separator becomes text because the
    // rows hold text.
    const QVariantMap actual{{"BadChar", state.BadChar},       {"ShowConvert", state.ShowConvert},
                             {"RoundIndex", state.RoundIndex}, {"MaxLineIndex", state.MaxLineIndex},
                             {"BlankSep", state.BlankSep},     {"CodeSep", state.CodeSep},
                             {"SessionSep", state.SessionSep}, {"CsvSeparator", QString(QChar(state.CsvSeparator))}};
    QCOMPARE(actual.value(field), expected);
}

void TestSharedState::settingsRoundTrip()
{
    TemporarySettingsStore store;
    ConversionState state;
    // Nearly every field gets a value other than its default, so a setting that was not saved or
    // not read shows up as the default.
    state.BadCharIndex = 2;
    state.BadChar = QStringLiteral("#");
    state.BlankSep.clear();
    state.SessionSep = QStringLiteral("_");
    state.CodeSep.clear();
    state.RoundIndex = 1;
    state.MaxLineIndex = 4;
    state.ShowConvert = true;
    state.CsvSeparator = u';';
    SaveSettings(state, *OpenSettingsStore());

    auto settings = OpenSettingsStore();
    // Checks the stored form itself, not only that loading undoes saving: the switch is kept as
    // "1" and the separator by its name.
    QCOMPARE(settings->value(QStringLiteral("Tallowick/ShowConvert")).toString(), QStringLiteral("1"));
    QCOMPARE(settings->value(QStringLiteral("Tallowick/CsvSeparator")).toString(), QStringLiteral("semicolon"));
    ConversionState loaded;
    LoadSettings(loaded, *settings);
    QCOMPARE(loaded.BadChar, QStringLiteral("#"));
    // Must come back empty and not as the default "_".
    QCOMPARE(loaded.BlankSep, QString());
    QCOMPARE(loaded.CodeSep, QString());
    QCOMPARE(loaded.RoundIndex, 1);
    QCOMPARE(loaded.MaxLineIndex, 4);
    QCOMPARE(loaded.ShowConvert, true);
    QCOMPARE(loaded.CsvSeparator, u';');
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSharedState)
#include "tst_sharedstate.moc"
