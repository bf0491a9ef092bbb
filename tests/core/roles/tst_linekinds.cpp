#include "core/roles/LineKinds.h"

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
};

void TestLineKinds::matchesPlainMap_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("alphabet");
    // Few letters: many keys share parts, and texts cut into parts in other
    // places ("ab" + "c", "a" + "bc") meet often.
    QTest::newRow("two letters") << 1u << QStringLiteral("ab");
    QTest::newRow("three letters and a comma") << 7u << QStringLiteral("ab,");
    QTest::newRow("wide letters") << 11u << QStringLiteral("a\u00e9\u0100");
}

void TestLineKinds::matchesPlainMap()
{
    QFETCH(quint32, seed);
    QFETCH(QString, alphabet);

    QRandomGenerator random(seed);
    LineKinds kinds;
    std::map<QStringList, int> plain;
    for (int step = 0; step < 20000; ++step) {
        QStringList texts;
        const int count = 1 + random.bounded(LineKinds::MaxParts);
        for (int i = 0; i < count; ++i) {
            QString text;
            for (int length = random.bounded(4); length > 0; --length)
                text += alphabet.at(random.bounded(int(alphabet.size())));
            texts.append(text);
        }
        const LineKinds::Parts parts = partsOf(texts);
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
    LineKinds kinds;
    const auto key = [](size_t n) { return QStringList{QString::number(n), QStringLiteral("x")}; };
    for (size_t n = 0; n < LineKinds::MaxEntries + 10; ++n)
        kinds.insert(partsOf(key(n)), {int(n), 0});
    QVERIFY(kinds.find(partsOf(key(0))));
    QCOMPARE(kinds.find(partsOf(key(LineKinds::MaxEntries - 1)))->code, int(LineKinds::MaxEntries - 1));
    QVERIFY(!kinds.find(partsOf(key(LineKinds::MaxEntries))));
}

QTEST_APPLESS_MAIN(TestLineKinds)
#include "tst_linekinds.moc"
