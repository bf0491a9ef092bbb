// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Log.h"
#include "core/reading/AnsiCodePage.h"
#include "core/roles/ColumnLayout.h"
#include "core/roles/LineKinds.h"

#include "support/RandomLines.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

namespace {

LineKinds::Parts partsOf(const QStringList &texts)
{
    LineKinds::Parts parts;
    for (const QString &text : texts)
        parts.add(text);
    return parts;
}

} // namespace

// The table of line kinds against a plain map of the same keys.
class TestLineKinds : public QObject
{
    Q_OBJECT

private slots:
    void matchesPlainMap_data();
    void matchesPlainMap();
    void fullTableStopsRemembering();
    void decidingSpan_data();
    void decidingSpan();
    void spanDecidesAsFields_data();
    void spanDecidesAsFields();
};

void TestLineKinds::matchesPlainMap_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("longest"); // letters of a part; above 16, from a few long texts
    // Keys hashed by their parts' lengths only, so that keys that differ in
    // a letter share their hash and their bytes must tell them apart.
    QTest::addColumn<bool>("hashAlike");
    // Few letters: many keys share parts, and texts cut into parts in other
    // places ("ab" + "c", "a" + "bc") meet often.
    QTest::newRow("two letters") << 1u << QStringLiteral("ab") << 3 << false;
    QTest::newRow("three letters and a comma") << 7u << QStringLiteral("ab,") << 3 << false;
    QTest::newRow("wide letters") << 11u << QStringLiteral("a\u00e9\u0100") << 3 << false;
    // Parts of up to fourteen bytes (compared in words of four and eight
    // that overlap), every one of which may differ.
    QTest::newRow("short parts, hashed alike") << 17u << QStringLiteral("ab") << 7 << true;
    // Parts of more than sixteen bytes (compared eight bytes at a time):
    // texts that differ in a single letter anywhere, the last too.
    QTest::newRow("long parts") << 13u << QStringLiteral("ab") << 40 << true;
}

void TestLineKinds::matchesPlainMap()
{
    QFETCH(quint32, seed);
    QFETCH(QString, alphabet);
    QFETCH(int, longest);
    QFETCH(bool, hashAlike);

    QRandomGenerator random(seed);
    const auto randomText = [&random, &alphabet](int length) {
        QString text;
        for (; length > 0; --length)
            text += alphabet.at(random.bounded(int(alphabet.size())));
        return text;
    };
    QStringList longTexts;
    for (int length = 17; length <= longest; length += 7) {
        const QString text = randomText(length);
        longTexts.append(text);
        for (const qsizetype at : {qsizetype(0), qsizetype(length / 2), qsizetype(length - 1)}) {
            QString other = text;
            other[at] = other[at] == alphabet.at(0) ? alphabet.at(1) : alphabet.at(0);
            longTexts.append(other);
        }
    }
    const auto partsFor = [hashAlike](const QStringList &texts) {
        LineKinds::Parts parts = partsOf(texts);
        if (hashAlike) {
            quint64 hash = 0;
            for (const QString &text : texts)
                hash = hash * 64 + quint64(text.size());
            hash ^= hash >> 29;
            parts.hash = hash * 0xff51afd7ed558ccdULL;
        }
        return parts;
    };
    LineKinds kinds;
    std::map<QStringList, int> plain;
    for (int step = 0; step < 20000; ++step) {
        QStringList texts;
        const int count = 1 + random.bounded(LineKinds::MaxDecidingParts);
        for (int i = 0; i < count; ++i)
            texts.append(longTexts.isEmpty() ? randomText(random.bounded(longest + 1))
                                             : longTexts.at(random.bounded(int(longTexts.size()))));
        const LineKinds::Parts parts = partsFor(texts);
        const LineKinds::Kind *found = kinds.find(parts);
        const auto expected = plain.find(texts);
        QCOMPARE(found != nullptr, expected != plain.end());
        if (found) {
            QCOMPARE(found->code, expected->second);
            continue;
        }
        const int code = int(plain.size());
        plain.emplace(texts, code);
        kinds.insert(parts, {code, quint8(code & 0xFF)});
    }
    QVERIFY(plain.size() > 1000);
}

void TestLineKinds::fullTableStopsRemembering()
{
    const auto key = [](size_t n) { return QStringList{QString::number(n), QStringLiteral("x")}; };
    // A table of its full size, and one made for fewer kinds (a thread's share).
    for (const size_t room : {LineKinds::MaxEntries, size_t(5000)}) {
        LineKinds kinds(room);
        for (size_t n = 0; n < room + 10; ++n)
            kinds.insert(partsOf(key(n)), {int(n), 0});
        QVERIFY(kinds.find(partsOf(key(0))));
        QCOMPARE(kinds.find(partsOf(key(room - 1)))->code, int(room - 1));
        QVERIFY(!kinds.find(partsOf(key(room))));
        QCOMPARE(size_t(kinds.count()), room);
    }
}

void TestLineKinds::decidingSpan_data()
{
    QTest::addColumn<QList<int>>("columns"); // actor, behavior, event type, modifiers
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("side by side, in any order") << QList<int>{3, 4, 7, 5, 6} << 3 << 7;
    QTest::newRow("no actor column") << QList<int>{0, 2, 3} << 2 << 3;
    QTest::newRow("another column among them") << QList<int>{3, 4, 7, 5} << 0 << 0;
    QTest::newRow("one column for two roles") << QList<int>{3, 3, 4} << 0 << 0;
}

void TestLineKinds::decidingSpan()
{
    QFETCH(QList<int>, columns);
    QFETCH(int, first);
    QFETCH(int, last);
    ColumnLayout layout;
    layout.RoleColumns[RoleActor] = columns.at(0);
    layout.RoleColumns[RoleBehavior] = columns.at(1);
    layout.RoleColumns[RoleEventType] = columns.at(2);
    layout.ModifierColumnCount = int(columns.size()) - 3;
    for (int i = 1; i <= layout.ModifierColumnCount; ++i)
        layout.ModifierColumns[size_t(i)] = columns.at(2 + i);
    const LineKinds::Span span = LineKinds::decidingSpan(layout);
    QCOMPARE(span.first, first);
    QCOMPARE(span.last, last);
}

void TestLineKinds::spanDecidesAsFields_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("commas") << QChar(u',');
    QTest::newRow("semicolons") << QChar(u';');
}

// Lines keyed by their span and by their fields one by one: a kind found by
// a line's span was stored by a line with the same deciding fields. Lines
// are cut by tabs, by plain commas and by commas with quotes, short and long.
void TestLineKinds::spanDecidesAsFields()
{
    QFETCH(QChar, separator);
    ColumnLayout layout;
    layout.RoleColumns[RoleActor] = 2;
    layout.RoleColumns[RoleBehavior] = 3;
    layout.RoleColumns[RoleEventType] = 5;
    layout.ModifierColumnCount = 1;
    layout.ModifierColumns[1] = 4;
    const LineKinds::Span span = LineKinds::decidingSpan(layout);
    QCOMPARE(span.first, 2);
    QCOMPARE(span.last, 5);

    const QStringList pieces{"a", "b", "", "\"a\"", "\"a,b\"", "\"\"\"\"", ",", "\t", QString(separator)};
    QRandomGenerator random(5);
    NullLog log;
    LineKinds bySpan;
    std::vector<QStringList> stored; // the deciding fields of each kind, by its code
    LineKinds byByteSpan;
    std::vector<QStringList> storedBytes;
    int spans = 0;
    // Reused from line to line, as the passes reuse them.
    Fields fields;
    ByteFields byteFields;
    for (int step = 0; step < 20000; ++step) {
        // Four to seven fields, joined by tabs or by the separator; a piece
        // may hold a separator of either kind.
        const QString line = RandomLine(random, pieces, 4 + random.bounded(4), separator, 2);
        if (SplitFields(line, fields, log, separator.unicode()) < 0)
            continue;
        const LineKinds::Parts parts = LineKinds::decidingParts(fields, layout, span);
        spans += parts.count == 1 ? 1 : 0;
        // Keyed by its span exactly when fields 2 to 5 lie end to end in the line.
        bool endToEnd = true;
        for (int c = 2; c <= 5; ++c)
            endToEnd = endToEnd && fields[c].data() >= line.data() &&
                fields[c].data() + fields[c].size() <= line.data() + line.size() &&
                (c == 2 || fields[c].data() == fields[c - 1].data() + fields[c - 1].size() + 1);
        QCOMPARE(parts.count == 1, endToEnd);
        const QStringList deciding{fields.text(2), fields.text(3), fields.text(5), fields.text(4)};
        if (const LineKinds::Kind *known = bySpan.find(parts)) {
            QCOMPARE(stored.at(size_t(known->code)), deciding);
        } else {
            bySpan.insert(parts, {int(stored.size()), 0});
            stored.push_back(deciding);
        }

        // The same line as bytes.
        const QByteArray bytes = line.toLatin1();
        QVERIFY(SplitFields(QByteArrayView(bytes), byteFields, log, CodePage::latin1(), char(separator.unicode())) >=
                0);
        const LineKinds::Parts byteParts = LineKinds::decidingParts(byteFields, layout, span);
        QCOMPARE(byteParts.count, parts.count);
        if (const LineKinds::Kind *known = byByteSpan.find(byteParts)) {
            QCOMPARE(storedBytes.at(size_t(known->code)), deciding);
        } else {
            byByteSpan.insert(byteParts, {int(storedBytes.size()), 0});
            storedBytes.push_back(deciding);
        }
    }
    QVERIFY(spans > 1000); // most lines are keyed by their span
}

QTEST_APPLESS_MAIN(TestLineKinds)
#include "tst_linekinds.moc"
