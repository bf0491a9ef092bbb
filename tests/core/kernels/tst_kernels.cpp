// SPDX-License-Identifier: GPL-3.0-or-later
// Each byte kernel against its plain version, on many random inputs and on
// the fixed cases of its edges: the variant this build runs (sse2, swar or
// scalar) must give what the plain version gives, byte for byte.
#include "core/kernels/Ascii.h"
#include "core/kernels/ClockTime.h"
#include "core/kernels/Digits.h"
#include "core/kernels/Hash.h"
#include "core/kernels/LineBreaks.h"
#include "core/kernels/SeparatorScan.h"
#include "core/kernels/ShortCopy.h"
#include "core/kernels/Units.h"

#include <QRandomGenerator>
#include <QtTest>

#include <bit>
#include <memory>
#include <vector>

namespace {

constexpr int RandomCases = 3000;

// Lengths from 0 to 70 and around the edges of the blocks the kernels take
// (8, 16 and 32 bytes, and their units).
int RandomLength(QRandomGenerator &random)
{
    static constexpr int edges[] = {7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49, 63, 64, 65};
    if (random.bounded(3) == 0)
        return edges[random.bounded(int(std::size(edges)))];
    return random.bounded(71);
}

// A random byte, most often one the kernels look for or mistake.
char RandomByte(QRandomGenerator &random)
{
    static constexpr char interesting[] = {'\r', '\n', '\t', ',', ';', '"',    ':',    '.',    '0',   '5',
                                           '9',  '/',  'a',  'Z', ' ', '\x80', '\xC3', '\xFF', '\x8D'};
    switch (random.bounded(3)) {
    case 0:
        return interesting[random.bounded(int(std::size(interesting)))];
    case 1:
        return char('a' + random.bounded(26));
    default:
        return char(random.bounded(256));
    }
}

QByteArray RandomBytes(QRandomGenerator &random, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &c : bytes)
        c = RandomByte(random);
    return bytes;
}

// Copies of an input in a heap block of exactly its size, so that a read
// past its end is caught by AddressSanitizer, and at every alignment.
template<typename Unit>
class Exact
{
public:
    explicit Exact(const Unit *units, qsizetype size)
        : m_size(size)
        , m_units(new Unit[size_t(qMax<qsizetype>(size, 1))])
    {
        std::copy(units, units + size, m_units.get());
    }
    const Unit *begin() const { return m_units.get(); }
    const Unit *end() const { return m_units.get() + m_size; }
    qsizetype size() const { return m_size; }

private:
    qsizetype m_size;
    std::unique_ptr<Unit[]> m_units;
};

// The fixed cases of a row, or RandomCases random ones when it has none.
std::vector<QByteArray> Inputs(const QByteArray &fixed, quint32 seed)
{
    if (!fixed.isNull())
        return {fixed};
    QRandomGenerator random(seed);
    std::vector<QByteArray> inputs;
    for (int i = 0; i < RandomCases; ++i)
        inputs.push_back(RandomBytes(random, RandomLength(random)));
    return inputs;
}

// Every suffix of an input, so that each of its bytes comes at each place
// of a block once.
template<typename Check>
void ForEachSuffix(const QByteArray &input, Check check)
{
    for (qsizetype from = 0; from <= input.size() && !QTest::currentTestFailed(); ++from) {
        const Exact<char> bytes(input.constData() + from, input.size() - from);
        check(bytes);
    }
}

void AddByteRows()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("random") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("break as the 16th byte") << QByteArray("abcdefghijklmno\nrest");
    QTest::newRow("CR LF across a block's edge") << QByteArray("abcdefghijklmno\r\nrest");
    QTest::newRow("byte beyond ASCII after a break") << QByteArray("ab\ncd\xC3\xA9"
                                                                   "efghijklmnopq");
    QTest::newRow("separators at every edge") << QByteArray("1234567,9abcdef,hijklmn;\tq,s\"u,w;y\t");
    QTest::newRow("quote in the last byte") << QByteArray("abcdefghijklmnopq\"");
    QTest::newRow("look-alike bytes") << QByteArray("\x8D\x8A\x89\xAC\xBB\xA2\x0D\x0A");
    QTest::newRow("all ASCII, 33 bytes") << QByteArray(33, 'x');
    QTest::newRow("high byte at the end of 32") << QByteArray(31, 'x') + '\x80';
}

// What a separator scan hands its sink, unit by unit.
struct Found
{
    std::vector<qsizetype> separators;
    std::vector<qsizetype> tabs;
    bool blockTooLong = false;
    bool outOfOrder = false;

    void block(qsizetype base, quint64 separatorBits, quint64 tabBits, int unitBits)
    {
        note(base, separatorBits, unitBits, separators);
        note(base, tabBits, unitBits, tabs);
    }
    void note(qsizetype base, quint64 bits, int unitBits, std::vector<qsizetype> &into)
    {
        for (; bits != 0; bits &= bits - 1) {
            const int unit = std::countr_zero(bits) / unitBits;
            blockTooLong = blockTooLong || unit >= 16;
            outOfOrder = outOfOrder || (!into.empty() && base + unit <= into.back());
            into.push_back(base + unit);
        }
    }
};

} // namespace

class TestKernels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lineBreak_data() { AddByteRows(); }
    void lineBreak();
    void firstBeyondAscii_data() { AddByteRows(); }
    void firstBeyondAscii();
    void separatorsInBytes_data() { AddByteRows(); }
    void separatorsInBytes();
    void separatorsInUnits_data();
    void separatorsInUnits();
    void copyShort();
    void sameBytes_data() { AddByteRows(); }
    void sameBytes();
    void hashBytes_data() { AddByteRows(); }
    void hashBytes();
    void clockMilliseconds_data();
    void clockMilliseconds();
    void digits_data();
    void digits();
    void divideByPowerOfTen();
    void roundOffDigits();
};

void TestKernels::initTestCase()
{
    qInfo("Byte kernels: %s", kernels::VariantName());
}

// The same break; the kernel may see a byte beyond ASCII after the break
// (in the block that found it), never one that is not there.
void TestKernels::lineBreak()
{
    QFETCH(QByteArray, input);
    for (const QByteArray &case_ : Inputs(input, 1)) {
        ForEachSuffix(case_, [](const Exact<char> &bytes) {
            bool plainBeyond = false;
            bool fastBeyond = false;
            const char *plain = kernels::plain::NextLineBreak(bytes.begin(), bytes.end(), plainBeyond);
            const char *fast = kernels::NextLineBreak(bytes.begin(), bytes.end(), fastBeyond);
            QCOMPARE(fast - bytes.begin(), plain - bytes.begin());
            if (plainBeyond)
                QVERIFY(fastBeyond);
            if (fastBeyond)
                QVERIFY(kernels::plain::FirstBeyondAscii(bytes.begin(), bytes.end()) != bytes.end());
        });
    }
}

void TestKernels::firstBeyondAscii()
{
    QFETCH(QByteArray, input);
    for (const QByteArray &case_ : Inputs(input, 2)) {
        ForEachSuffix(case_, [](const Exact<char> &bytes) {
            const char *plain = kernels::plain::FirstBeyondAscii(bytes.begin(), bytes.end());
            QCOMPARE(kernels::FirstBeyondAscii(bytes.begin(), bytes.end()) - bytes.begin(), plain - bytes.begin());
            QCOMPARE(kernels::IsAscii(bytes.begin(), bytes.size()), plain == bytes.end());
        });
    }
}

// The same separators and tabs, in order, each block at most sixteen
// units long, and the same verdict on quotes.
void TestKernels::separatorsInBytes()
{
    QFETCH(QByteArray, input);
    for (const QByteArray &case_ : Inputs(input, 3)) {
        for (const char separator : {',', ';'}) {
            ForEachSuffix(case_, [separator](const Exact<char> &bytes) {
                Found plain;
                Found fast;
                const bool plainQuote = kernels::plain::ScanSeparators(bytes.begin(), bytes.size(), separator, plain);
                QCOMPARE(kernels::ScanSeparators(bytes.begin(), bytes.size(), separator, fast), plainQuote);
                QCOMPARE(fast.separators, plain.separators);
                QCOMPARE(fast.tabs, plain.tabs);
                QVERIFY(!fast.blockTooLong);
                QVERIFY(!fast.outOfOrder);
            });
        }
    }
}

void TestKernels::separatorsInUnits_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("random") << QString();
    QTest::newRow("separators at the ends of a step") << QStringLiteral("abcdefg,h,ijklmno;p\tq\"");
    // Units whose low or high byte is a comma, a tab or a quote are none of them.
    QTest::newRow("look-alike units") << QString::fromUtf16(u"\u012c,\u2c00\u0909\u0122;\u3b3b\u2222\u0109,\u3b00z");
}

void TestKernels::separatorsInUnits()
{
    QFETCH(QString, input);
    static constexpr char16_t interesting[] = {u',',      u';',      u'\t',     u'"',      u'a',      u'\u012c',
                                               u'\u2c00', u'\u3b00', u'\u013b', u'\u0909', u'\u2222', u'\u0122'};
    std::vector<QString> cases;
    if (!input.isNull()) {
        cases.push_back(input);
    } else {
        QRandomGenerator random(4);
        for (int i = 0; i < RandomCases; ++i) {
            QString text(RandomLength(random), Qt::Uninitialized);
            for (QChar &c : text)
                c = random.bounded(4) == 0 ? QChar(char16_t(random.bounded(0x10000)))
                                           : QChar(interesting[random.bounded(int(std::size(interesting)))]);
            cases.push_back(text);
        }
    }
    for (const QString &text : cases) {
        for (qsizetype from = 0; from <= text.size(); ++from) {
            const Exact<char16_t> units(QStringView(text).utf16() + from, text.size() - from);
            for (const char16_t separator : {u',', u';'}) {
                Found plain;
                Found fast;
                const bool plainQuote = kernels::plain::ScanSeparators(units.begin(), units.size(), separator, plain);
                QCOMPARE(kernels::ScanSeparators(units.begin(), units.size(), separator, fast), plainQuote);
                QCOMPARE(fast.separators, plain.separators);
                QCOMPARE(fast.tabs, plain.tabs);
                QVERIFY(!fast.blockTooLong);
                QVERIFY(!fast.outOfOrder);
            }
        }
    }
}

// Every size up to 40, into a buffer of marks: the bytes given, at the end
// returned, and no byte beside them.
void TestKernels::copyShort()
{
    QRandomGenerator random(5);
    for (int i = 0; i < RandomCases; ++i) {
        const int size = random.bounded(41);
        const Exact<char> source(RandomBytes(random, size).constData(), size);
        QByteArray plain(size + 16, '#');
        QByteArray fast = plain;
        const qsizetype at = random.bounded(8);
        char *plainEnd = kernels::plain::CopyShort(plain.data() + at, source.begin(), size);
        char *fastEnd = kernels::CopyShort(fast.data() + at, source.begin(), size);
        QCOMPARE(fastEnd - fast.data(), plainEnd - plain.data());
        QCOMPARE(fast, plain);
    }
}

// Each input against itself, and against a copy with one byte changed.
void TestKernels::sameBytes()
{
    QFETCH(QByteArray, input);
    QRandomGenerator random(6);
    for (const QByteArray &case_ : Inputs(input, 7)) {
        ForEachSuffix(case_, [&random](const Exact<char> &bytes) {
            QByteArray other(bytes.begin(), bytes.size());
            if (!other.isEmpty() && random.bounded(2) == 0)
                other[random.bounded(int(other.size()))] ^= char(1 << random.bounded(8));
            const Exact<char> copy(other.constData(), other.size());
            const bool plain = kernels::plain::SameBytes(bytes.begin(), copy.begin(), bytes.size());
            QCOMPARE(kernels::SameBytes(bytes.begin(), copy.begin(), bytes.size()), plain);
            QCOMPARE(plain, other == QByteArrayView(bytes.begin(), bytes.size()));
        });
    }
}

// The same hash, with and without a seed: the variants must agree, as
// the tables of a conversion are built by one build's kernels only, but a
// hash that changed with the variant would show a fault in the words.
void TestKernels::hashBytes()
{
    QFETCH(QByteArray, input);
    for (const QByteArray &case_ : Inputs(input, 8)) {
        ForEachSuffix(case_, [](const Exact<char> &bytes) {
            for (const quint64 seed : {quint64(0), quint64(0x0123456789ABCDEFULL)})
                QCOMPARE(kernels::HashBytes(bytes.begin(), bytes.size(), seed),
                         kernels::plain::HashBytes(bytes.begin(), bytes.size(), seed));
        });
    }
}

void TestKernels::clockMilliseconds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("random") << QByteArray();
    QTest::newRow("a usual time") << QByteArray("12:34:56.789");
    QTest::newRow("the largest") << QByteArray("99:99:99.999");
    QTest::newRow("midnight") << QByteArray("00:00:00.000");
    // The bytes just below '0' and just above '9'.
    QTest::newRow("slash for a digit") << QByteArray("12:34:56.78/");
    QTest::newRow("colon for a digit") << QByteArray("1::34:56.789");
    QTest::newRow("comma for the point") << QByteArray("12:34:56,789");
    QTest::newRow("a mark out of place") << QByteArray("123:4:56.789");
    QTest::newRow("byte beyond ASCII") << QByteArray("12:34:5\xB6.789");
}

// Twelve bytes at a time, mostly digits and the marks in their places.
void TestKernels::clockMilliseconds()
{
    QFETCH(QByteArray, input);
    std::vector<QByteArray> cases;
    if (!input.isNull()) {
        cases.push_back(input);
    } else {
        QRandomGenerator random(9);
        for (int i = 0; i < RandomCases; ++i) {
            QByteArray time("00:00:00.000");
            for (qsizetype k = 0; k < time.size(); ++k) {
                if (time[k] == '0')
                    time[k] = char('0' + random.bounded(10));
                if (random.bounded(24) == 0)
                    time[k] = RandomByte(random);
            }
            cases.push_back(time);
        }
    }
    for (const QByteArray &time : cases) {
        const Exact<char> bytes(time.constData(), time.size());
        std::int64_t plainSeconds = -1;
        std::int64_t plainMilliseconds = -1;
        std::int64_t fastSeconds = -1;
        std::int64_t fastMilliseconds = -1;
        const bool plain = kernels::plain::ReadClockMilliseconds(bytes.begin(), plainSeconds, plainMilliseconds);
        QCOMPARE(kernels::ReadClockMilliseconds(bytes.begin(), fastSeconds, fastMilliseconds), plain);
        if (plain) {
            QCOMPARE(fastSeconds, plainSeconds);
            QCOMPARE(fastMilliseconds, plainMilliseconds);
        }
    }
}

void TestKernels::digits_data()
{
    QTest::addColumn<quint64>("number");
    QTest::addColumn<bool>("random");
    QTest::newRow("random") << quint64(0) << true;
    for (const quint64 n : {quint64(0), quint64(9), quint64(10), quint64(99), quint64(100), quint64(59),
                            quint64(999999999), quint64(1000000000), ~quint64(0)})
        QTest::newRow(qPrintable(QString::number(n))) << n << false;
}

// The same digits, ending where asked; the kernel writes at most the one
// byte before them beyond.
void TestKernels::digits()
{
    QFETCH(quint64, number);
    QFETCH(bool, random);
    std::vector<quint64> numbers{number};
    if (random) {
        QRandomGenerator generator(10);
        for (int i = 0; i < RandomCases; ++i)
            numbers.push_back(generator.generate64() >> generator.bounded(64));
    }
    for (const quint64 n : numbers) {
        QByteArray plain(48, '#');
        QByteArray fast = plain;
        char *plainEnd = plain.data() + 40;
        char *fastEnd = fast.data() + 40;
        const char *plainBegin = kernels::plain::PutDigitsBefore(plainEnd, n);
        const char *fastBegin = kernels::PutDigitsBefore(fastEnd, n);
        QCOMPARE(fastEnd - fastBegin, plainEnd - plainBegin);
        QCOMPARE(QByteArray(fastBegin, fastEnd - fastBegin), QByteArray(plainBegin, plainEnd - plainBegin));
        QCOMPARE(QByteArray(fastBegin, fastEnd - fastBegin), QByteArray::number(n));
        QCOMPARE(fast.left(fastBegin - fast.data() - 1), plain.left(fastBegin - fast.data() - 1));
        QCOMPARE(fast.mid(40), plain.mid(40));
        for (int count = 0; count <= 19; ++count) {
            QByteArray plainFixed(48, '#');
            QByteArray fastFixed = plainFixed;
            kernels::plain::PutFixedDigitsBefore(plainFixed.data() + 40, n, count);
            kernels::PutFixedDigitsBefore(fastFixed.data() + 40, n, count);
            QCOMPARE(fastFixed, plainFixed);
        }
    }
}

void TestKernels::divideByPowerOfTen()
{
    QRandomGenerator random(11);
    for (int i = 0; i < RandomCases; ++i) {
        const std::int64_t n = std::int64_t(random.generate64() >> (1 + random.bounded(63)));
        for (int k = 0; k <= 18; ++k) {
            const kernels::Division plain = kernels::plain::DivideByPowerOfTen(n, k);
            const kernels::Division fast = kernels::DivideByPowerOfTen(n, k);
            QCOMPARE(fast.quotient, plain.quotient);
            QCOMPARE(fast.remainder, plain.remainder);
        }
    }
}

// Each count of digits dropped that times use, on values about exact
// halves and on any value of 32 bits.
void TestKernels::roundOffDigits()
{
    QRandomGenerator random(12);
    for (int i = 0; i < RandomCases; ++i) {
        const quint32 n = random.bounded(2) == 0 ? random.generate() : random.bounded(4000u) * 5u + random.bounded(2u);
        QCOMPARE(kernels::RoundOffDigits<0>(n), kernels::plain::RoundOffDigits(n, 0));
        QCOMPARE(kernels::RoundOffDigits<1>(n), kernels::plain::RoundOffDigits(n, 1));
        QCOMPARE(kernels::RoundOffDigits<2>(n), kernels::plain::RoundOffDigits(n, 2));
        QCOMPARE(kernels::RoundOffDigits<3>(n), kernels::plain::RoundOffDigits(n, 3));
    }
}

QTEST_GUILESS_MAIN(TestKernels)
#include "tst_kernels.moc"
