// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/CellNumbers.h"

#include <QTest>

// The rules by which a number cell becomes text: its format's kind, the
// number rounded to 15 digits, and dates and times from the decimal text.
class TestCellNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, then the slot
    // without the suffix runs once for each row of it.
    void classify_data();
    void classify();
    void plainNumber_data();
    void plainNumber();
    void dateTime_data();
    void dateTime();
};

using Kind = NumberFormat::Kind;
// Test columns are handled through Qt's meta-type system, so addColumn<Kind> and QFETCH(Kind,
// kind) depend on the enum being known to it.
Q_DECLARE_METATYPE(Kind)

void TestCellNumbers::classify_data()
{
    // The values streamed into a row must follow the order and the exact types of these columns.
    QTest::addColumn<QString>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("fraction");
    QTest::addColumn<bool>("elapsed");
    QTest::newRow("general") << "General" << Kind::Number << 0 << false;
    // The fraction column counts digits of a second, so a number format gives 0 however many
    // decimals it shows.
    QTest::newRow("decimals") << "0.00" << Kind::Number << 0 << false;
    QTest::newRow("scientific") << "0.00E+00" << Kind::Number << 0 << false;
    // Brackets around the hours mean a running total instead of a time of day, and mm beside hours
    // or seconds is minutes, so no date part is found.
    QTest::newRow("elapsed hours ms") << "[hh]:mm:ss.000" << Kind::Time << 3 << true;
    QTest::newRow("date and time ms") << "dd-mm-yyyy hh:mm:ss.000" << Kind::DateTime << 3 << false;
    QTest::newRow("date only") << "yyyy-mm-dd" << Kind::Date << 0 << false;
    QTest::newRow("month alone") << "mmmm" << Kind::Date << 0 << false;
    // The digit placeholder outweighs the m, which on its own, as in the row before, makes a date.
    QTest::newRow("month with placeholder") << "0 m" << Kind::Number << 0 << false;
    QTest::newRow("minutes and seconds") << "mm:ss.0" << Kind::Time << 1 << false;
    // Fractions of a second stop at milliseconds, so a fourth zero adds nothing.
    QTest::newRow("four zeros keep three") << "h:mm:ss.0000" << Kind::Time << 3 << false;
    QTest::newRow("am pm") << "h:mm:ss AM/PM" << Kind::Time << 0 << false;
    QTest::newRow("quoted letters") << "0.0\" days\"" << Kind::Number << 0 << false;
    // The C++ literal stands for 0\h: the backslash turns the h into plain text, so it is not an
    // hour.
    QTest::newRow("escaped letter") << "0\\h" << Kind::Number << 0 << false;
    // The d of Red must not count as a day, nor the brackets as elapsed time.
    QTest::newRow("colour and locale") << "[Red][$-409]0.00" << Kind::Number << 0 << false;
    QTest::newRow("locale date") << "[$-409]d-mmm-yy" << Kind::Date << 0 << false;
    // Only the part before the semicolon decides; the [h] after it would give an elapsed time.
    QTest::newRow("second section ignored") << "0;[h]:mm" << Kind::Number << 0 << false;
    QTest::newRow("elapsed minutes") << "[mm]:ss" << Kind::Time << 0 << true;
    QTest::newRow("upper case") << "DD/MM/YYYY HH:MM" << Kind::DateTime << 0 << false;
}

void TestCellNumbers::classify()
{
    QFETCH(QString, code);
    QFETCH(Kind, kind);
    QFETCH(int, fraction);
    QFETCH(bool, elapsed);
    const NumberFormat format = ClassifyNumberFormat(code);
    QCOMPARE(format.kind, kind);
    QCOMPARE(format.fractionDigits, fraction);
    QCOMPARE(format.elapsed, elapsed);
    // The built-in date and time formats, and no other.
    for (int id = 0; id < 60; ++id)
        QCOMPARE(BuiltInNumberFormat(id).isDateOrTime(), (id >= 14 && id <= 22) || (id >= 45 && id <= 47));
    // The loop only tells dates and times from the rest, so single ids pin the other fields.
    QCOMPARE(BuiltInNumberFormat(46).elapsed, true);
    QCOMPARE(BuiltInNumberFormat(47).fractionDigits, 1);
    QCOMPARE(BuiltInNumberFormat(22).kind, Kind::DateTime);
}

void TestCellNumbers::plainNumber_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("text");
    // The stored 17 digits become 6.63331000000000 at 15 digits, and the trailing zeros are then
    // dropped.
    QTest::newRow("15 digits") << QByteArray("6.6333099999999998") << QByteArray("6.63331");
    QTest::newRow("small with exponent") << QByteArray("7.6774375E-5") << QByteArray("0.000076774375");
    QTest::newRow("lower-case exponent") << QByteArray("1e3") << QByteArray("1000");
    QTest::newRow("zero") << QByteArray("0") << QByteArray("0");
    QTest::newRow("negative zero") << QByteArray("-0.0") << QByteArray("0");
    QTest::newRow("trailing zeros") << QByteArray("12.500") << QByteArray("12.5");
    QTest::newRow("whole") << QByteArray("42") << QByteArray("42");
    QTest::newRow("negative") << QByteArray("-3.25") << QByteArray("-3.25");
    // These are exactly 15 significant digits, so nothing is rounded off.
    QTest::newRow("half rounds away") << QByteArray("1.00000000000005") << QByteArray("1.00000000000005");
    // The leading zero is not significant: the sixteenth digit is the last 5, which lifts the 345
    // before it to 346.
    QTest::newRow("sixteenth digit five") << QByteArray("0.1234567890123455") << QByteArray("0.123456789012346");
    QTest::newRow("negative half") << QByteArray("-0.1234567890123455") << QByteArray("-0.123456789012346");
    QTest::newRow("carry to a new digit") << QByteArray("9.9999999999999999") << QByteArray("10");
    // Fifteen digits are kept, ending in 346, and six zeros fill the 21 places that the exponent
    // asks for.
    QTest::newRow("large") << QByteArray("1.2345678901234567E+20") << QByteArray("123456789012346000000");
    QTest::newRow("plus sign") << QByteArray("+5") << QByteArray("5");
    QTest::newRow("point first") << QByteArray(".5") << QByteArray("0.5");
    QTest::newRow("not a number") << QByteArray("abc") << QByteArray("abc");
    // Written out, this would take 99999 zeros, so the stored text comes back unchanged, as it
    // does for text that is no number.
    QTest::newRow("huge exponent kept as stored") << QByteArray("1e99999") << QByteArray("1e99999");
}

void TestCellNumbers::plainNumber()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, text);
    QCOMPARE(PlainNumberText(stored), text);
}

void TestCellNumbers::dateTime_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QByteArray>("text");
    // 10.7 s as a fraction of a day, as a workbook stores it.
    QTest::newRow("relative hmsf") << QByteArray("1.238425925925926E-4") << "[hh]:mm:ss.000" << false
                                   << QByteArray("00:00:10.700");
    QTest::newRow("absolute dmy hmsf") << QByteArray("45077.66591909722") << "dd-mm-yyyy hh:mm:ss.000" << false
                                       << QByteArray("31-05-2023 15:58:55.410");
    // The format chooses which parts appear, not their layout: slashes still give dashes.
    QTest::newRow("date only") << QByteArray("45077.66591909722") << "dd/mm/yyyy" << false << QByteArray("31-05-2023");
    QTest::newRow("time of day drops days") << QByteArray("45077.5") << "hh:mm:ss" << false << QByteArray("12:00:00");
    // One and a half days are 36 hours; without the brackets the whole day would be dropped, as in
    // the row above.
    QTest::newRow("elapsed beyond a day") << QByteArray("1.5") << "[h]:mm:ss" << false << QByteArray("36:00:00");
    QTest::newRow("rounding carries into the minute")
        << QByteArray("0.000694444") << "hh:mm:ss" << false << QByteArray("00:01:00");
    // 13.5 seconds exactly: half away from zero.
    QTest::newRow("half a second rounds up")
        << QByteArray("0.00015625") << "hh:mm:ss" << false << QByteArray("00:00:14");
    QTest::newRow("half a second kept") << QByteArray("0.00015625") << "hh:mm:ss.000" << false
                                        << QByteArray("00:00:13.500");
    // A binary double reads this as 0.00015625: the digits decide.
    QTest::newRow("just under a half") << QByteArray("0.000156249999999999999") << "hh:mm:ss" << false
                                       << QByteArray("00:00:13");
    // The time is 86399.999136 s, which rounds to a full day, so the date must move on from day
    // zero, 30-12-1899.
    QTest::newRow("rounds to the next day")
        << QByteArray("0.99999999") << "dd-mm-yyyy hh:mm:ss" << false << QByteArray("31-12-1899 00:00:00");
    QTest::newRow("day zero") << QByteArray("0") << "dd-mm-yyyy" << false << QByteArray("30-12-1899");
    QTest::newRow("1904 system") << QByteArray("0") << "dd-mm-yyyy" << true << QByteArray("01-01-1904");
    // Day 43615 here is day 45077 of the other system, 1462 days apart. Seconds are written
    // although the format has none.
    QTest::newRow("1904 system later") << QByteArray("43615.5") << "dd-mm-yyyy hh:mm" << true
                                       << QByteArray("31-05-2023 12:00:00");
    QTest::newRow("am pm in 24 hours") << QByteArray("0.75") << "h:mm AM/PM" << false << QByteArray("18:00:00");
    // 0.00001 of a day is 0.864 s, and the hours are written even if the format leaves them out.
    QTest::newRow("one fraction digit") << QByteArray("0.00001") << "mm:ss.0" << false << QByteArray("00:00:00.9");
    QTest::newRow("negative kept a number") << QByteArray("-0.5") << "hh:mm:ss" << false << QByteArray("-0.5");
    // Three million days are over 8200 years, which leads past a four-digit year.
    QTest::newRow("past 9999 kept a number") << QByteArray("3000000") << "dd-mm-yyyy" << false << QByteArray("3000000");
    QTest::newRow("exponent in a date") << QByteArray("4.5077E4") << "dd-mm-yyyy" << false << QByteArray("31-05-2023");
}

void TestCellNumbers::dateTime()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, format);
    QFETCH(bool, date1904);
    QFETCH(QByteArray, text);
    // The format goes through the classifier first, so a change in its rules can fail these rows
    // too.
    QCOMPARE(DateTimeText(stored, ClassifyNumberFormat(format), date1904), text);
}

QTEST_APPLESS_MAIN(TestCellNumbers)
#include "tst_cellnumbers.moc"
