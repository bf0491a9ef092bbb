// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/TimeValues.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

// A field as the loader keeps it in a single-byte page; only Latin-1 is
// used here, so that the bytes decode back to the same text.
QByteArray BytesOf(const QString &field)
{
    // toLatin1 puts a question mark for any character above U+00FF, so such a field does not
    // survive the round trip; checkTime relies on this to leave those fields out of its byte
    // checks.
    return field.toLatin1();
}

// The time of a field read from its bytes, as the text way gives it; the
// same again as bytes, checked and formatted in one look as the writer
// does it.
QString FormatBytes(const QString &field, int roundIndex)
{
    // The plain text result is the reference; the byte and TimeText results below must match it.
    // On a mismatch a bracketed message is returned in place of the time, which can equal no
    // expected output, so the caller's QCOMPARE fails and prints which way differed.
    QString into;
    // The view points into a temporary QByteArray, which lives until the end of this statement;
    // keeping the view in a variable past it would leave it dangling.
    FormatTime(QByteArrayView(BytesOf(field)), roundIndex, into);
    QByteArray bytes;
    if (!FormatValidTime(QByteArrayView(BytesOf(field)), roundIndex, bytes))
        return QStringLiteral("(not valid as bytes)");
    if (bytes != into.toLatin1())
        return QStringLiteral("(as bytes: %1)").arg(QString::fromLatin1(bytes));
    TimeText text;
    if (!FormatValidTime(QByteArrayView(BytesOf(field)), roundIndex, text) || text.view() != bytes)
        return QStringLiteral("(in a time text: %1)").arg(QString::fromLatin1(text.view()));
    return into;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls each slot ending in _data
// first, to fill the table for the test of the same name. A slot without such a partner, like
// bytesReadAsText, runs once.
class TestTimeValues : public QObject
{
    Q_OBJECT

private slots:
    void checkTime_data();
    void checkTime();
    void stripDatePrefix_data();
    void stripDatePrefix();
    void formatTime_data();
    void formatTime();
    void formatTimeLargeValues_data();
    void formatTimeLargeValues();
    void checkEventType_data();
    void checkEventType();
    void bytesReadAsText();
    void timeInMilliseconds_data();
    void timeInMilliseconds();
};

void TestTimeValues::checkTime_data()
{
    // QFETCH finds a column by its name and type, so a change here has to be made in checkTime
    // too.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("valid");

    QTest::newRow("seconds with fraction") << "12.5" << true;
    QTest::newRow("comma as decimal separator") << "12,5" << true;
    QTest::newRow("hours minutes seconds") << "1:02:03.456" << true;
    // The date part is eleven characters, "14-12-2023 ", and is cut off before the time itself is
    // checked.
    QTest::newRow("date removed") << "14-12-2023 10:15:30.5" << true;
    QTest::newRow("leading zero") << "07" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("minutes seconds") << "3:07" << true;
    // Nine digits is the longest part allowed; the ten-digit rows further down are the first to be
    // refused.
    QTest::newRow("nine-digit parts") << "123456789:123456789:123456789" << true;
    QTest::newRow("eighteen-digit fraction") << "1.123456789012345678" << true;
    // Only two positions decide about the date, counted from 1: the dash at 3 and the blank at 11.
    // What stands between them is not looked at, so this field is read as "5".
    QTest::newRow("any text before a dash in 3 and a blank in 11") << "ab-cdefghi 5" << true;

    QTest::newRow("empty") << "" << false;
    QTest::newRow("lone colon") << ":" << false;
    QTest::newRow("lone dot") << "." << false;
    QTest::newRow("lone comma") << "," << false;
    QTest::newRow("three colons") << "1:02:03:04" << false;
    QTest::newRow("two dots") << "1.2.3" << false;
    QTest::newRow("dot and comma") << "1.5,3" << false;
    QTest::newRow("trailing blank") << "12.5 " << false;
    QTest::newRow("leading blank") << " 12.5" << false;
    QTest::newRow("minus sign") << "-5" << false;
    QTest::newRow("plus sign") << "+5" << false;
    // The blank is at 11 but the third character is "2", not a dash, so nothing is cut and the
    // dashes left in the field make it invalid.
    QTest::newRow("date with dash at 5 stays") << "2023-12-14 10:15" << false;
    // Cutting the date takes one blank with it; the second one stays in front of "10:15" and is
    // refused like any leading blank.
    QTest::newRow("date and two blanks") << "14-12-2023  10:15" << false;
    QTest::newRow("date alone") << "14-12-2023 " << false;
    QTest::newRow("letter") << "1a" << false;
    // This letter fits one byte, so the byte overloads are tested with it as well; the next two
    // rows hold characters above U+00FF and are tested as text only.
    QTest::newRow("latin-1 letter") << QStringLiteral("1\u00e9") << false;
    // Unicode counts this and the fullwidth character below as decimal digits, so a check built on
    // QChar::isDigit would let them through. Only 0 to 9 may pass.
    QTest::newRow("arabic-indic digit") << QStringLiteral("1\u0661") << false;
    QTest::newRow("fullwidth digit") << QStringLiteral("\uff11") << false;

    // Number parts must hold at least one digit.
    QTest::newRow("no digit after separator") << "12." << false;
    QTest::newRow("no digit before separator") << ".5" << false;
    QTest::newRow("no digit before comma") << ",5" << false;
    QTest::newRow("colons side by side") << "1::5" << false;
    QTest::newRow("colon at start") << ":5" << false;
    QTest::newRow("colon at end") << "5:" << false;
    QTest::newRow("colon then separator") << "1:.5" << false;
    // A fraction may follow the last part only, the seconds.
    QTest::newRow("fraction before colon") << "1.5:30" << false;
    QTest::newRow("comma fraction before colon") << "1,5:30" << false;
    // Parts that the arithmetic could not hold.
    QTest::newRow("ten-digit seconds") << "1234567890" << false;
    QTest::newRow("ten-digit hours") << "1234567890:00:00" << false;
    QTest::newRow("ten-digit minutes") << "1234567890:00" << false;
    // Eighteen digits pass above and nineteen fail here. Any eighteen-digit number is below 10^18
    // and fits a signed 64-bit integer.
    QTest::newRow("nineteen-digit fraction") << "1.1234567890123456789" << false;
    // Runs of digits beyond what 64 bits hold.
    QTest::newRow("thirty-digit seconds") << "123456789012345678901234567890" << false;
    QTest::newRow("thirty-digit fraction") << "1.123456789012345678901234567890" << false;
}

void TestTimeValues::checkTime()
{
    QFETCH(QString, field);
    QFETCH(bool, valid);
    QCOMPARE(CheckTime(field), valid);
    QString time;
    // FormatValidTime checks and formats in one call, so its return value has to agree with
    // CheckTime for good and bad fields alike. Round index 3 gives the longest text, with three
    // decimals.
    QCOMPARE(FormatValidTime(field, 3, time), valid);
    // The longest times fit a time text.
    TimeText text;
    QCOMPARE(FormatValidTime(field, 3, text), valid);
    // Only a valid field has a text to compare; after a refusal nothing is assumed about what the
    // two outputs hold.
    if (valid)
        QCOMPARE(QString::fromLatin1(text.view()), time);
    // Fields that Latin-1 cannot hold are kept from the byte overloads, since their bytes would be
    // those of another text.
    if (field == QString::fromLatin1(BytesOf(field))) {
        QCOMPARE(CheckTime(QByteArrayView(BytesOf(field))), valid);
        QCOMPARE(FormatValidTime(QByteArrayView(BytesOf(field)), 3, time), valid);
    }
}

void TestTimeValues::stripDatePrefix_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("time");

    QTest::newRow("date and time") << "14-12-2023 10:15:30.5"
                                   << "10:15:30.5";
    QTest::newRow("no date") << "10:15:30.5"
                             << "10:15:30.5";
    // The third character is no dash, so the whole field comes back unchanged, the year and its
    // dashes included.
    QTest::newRow("year first") << "2023-12-14 10:15"
                                << "2023-12-14 10:15";
    QTest::newRow("second blank stays") << "14-12-2023  10:15"
                                        << " 10:15";
    QTest::newRow("blank at 11, dash at 3") << "ab-cdefghi 5"
                                            << "5";
}

void TestTimeValues::stripDatePrefix()
{
    QFETCH(QString, field);
    QFETCH(QString, time);
    // The text overload gives a view, so it is turned into a QString for the comparison.
    QCOMPARE(StripDatePrefix(field).toString(), time);
    const QByteArray bytes = BytesOf(field);
    QCOMPARE(QString::fromLatin1(StripDatePrefix(QByteArrayView(bytes))), time);
}

void TestTimeValues::formatTime_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("roundIndex");
    QTest::addColumn<QString>("output");

    // The index into outputs is the round index, which is also the number of decimals written.
    struct Row
    {
        const char *field;
        const char *outputs[4];
    };
    // Hours go into the minutes and no part gets a leading zero: "1:02:03.456" gives 62:3.456.
    // Exact halves go to the even digit, so 2.5 becomes 0:2 but 3.5 becomes 0:4, and 0.125 becomes
    // 0:0.12. A carry reaches the minutes: 59.96 with one decimal is 60.0, written 1:0.0.
    const Row rows[] = {
        {"5", {"0:5", "0:5.0", "0:5.00", "0:5.000"}},
        {"65.25", {"1:5", "1:5.2", "1:5.25", "1:5.250"}},
        {"2.5", {"0:2", "0:2.5", "0:2.50", "0:2.500"}},
        {"3.5", {"0:4", "0:3.5", "0:3.50", "0:3.500"}},
        {"59.5", {"1:0", "0:59.5", "0:59.50", "0:59.500"}},
        {"59.96", {"1:0", "1:0.0", "0:59.96", "0:59.960"}},
        {"12,5", {"0:12", "0:12.5", "0:12.50", "0:12.500"}},
        {"3:07", {"3:7", "3:7.0", "3:7.00", "3:7.000"}},
        {"1:00:00", {"60:0", "60:0.0", "60:0.00", "60:0.000"}},
        {"1:02:03.456", {"62:3", "62:3.5", "62:3.46", "62:3.456"}},
        {"0.125", {"0:0", "0:0.1", "0:0.12", "0:0.125"}},
        {"0.0005", {"0:0", "0:0.0", "0:0.00", "0:0.000"}},
        {"10.05", {"0:10", "0:10.0", "0:10.05", "0:10.050"}},
        {"0.545", {"0:1", "0:0.5", "0:0.55", "0:0.545"}},
        // Off the half in binary: below it, so it rounds down.
        {"0.575", {"0:1", "0:0.6", "0:0.57", "0:0.575"}},
        {"0", {"0:0", "0:0.0", "0:0.00", "0:0.000"}},
        {"07", {"0:7", "0:7.0", "0:7.00", "0:7.000"}},
        {"00:01:20.956", {"1:21", "1:21.0", "1:20.96", "1:20.956"}},
    };
    // Four table rows come from each entry, named like "65.25 at R=2", so a failure tells both the
    // field and the round index.
    for (const Row &row : rows)
        for (int r = 0; r <= 3; ++r)
            QTest::addRow("%s at R=%d", row.field, r)
                << QString::fromLatin1(row.field) << r << QString::fromLatin1(row.outputs[r]);
}

void TestTimeValues::formatTime()
{
    QFETCH(QString, field);
    QFETCH(int, roundIndex);
    QFETCH(QString, output);
    // FormatTime is for fields that have passed the check, so a wrong row in the table stops here
    // and not in the formatting.
    QVERIFY(CheckTime(field));
    QCOMPARE(FormatTime(field, roundIndex), output);
    // The helper compares three byte results with the text way and gives the text back only when
    // they agree, so this one line covers them all.
    QCOMPARE(FormatBytes(field, roundIndex), output);
}

void TestTimeValues::formatTimeLargeValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("roundIndex");
    QTest::addColumn<QString>("output");

    // Beyond 32 bits of milliseconds (about 596 hours) the arithmetic goes on in 64 bits.
    QTest::newRow("600 hours at ms") << "600:00:00.5" << 3 << "36000:0.500";
    // The hours give 59,999,999,940 minutes and the minutes add 999,999,999. The seconds add
    // 16,666,666 minutes and leave 39, which makes 61,016,666,605 minutes in all.
    QTest::newRow("largest parts at ms") << "999999999:999999999:999999999.999" << 3 << "61016666605:39.999";
    QTest::newRow("long fraction") << "1.123456789012345678" << 3 << "0:1.123";
    // Rounding to two decimals lifts the seconds to 60.00, which must become a full minute and not
    // be written as 0:60.00.
    QTest::newRow("all-nines fraction carries") << "59.999999999999999999" << 2 << "1:0.00";
}

void TestTimeValues::formatTimeLargeValues()
{
    QFETCH(QString, field);
    QFETCH(int, roundIndex);
    QFETCH(QString, output);
    QVERIFY(CheckTime(field));
    QCOMPARE(FormatTime(field, roundIndex), output);
    QCOMPARE(FormatBytes(field, roundIndex), output);
}

void TestTimeValues::checkEventType_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("valid");

    const QStringList defaults{"start", "stop", "point"};
    QTest::newRow("state start") << "state start" << defaults << true;
    QTest::newRow("state stop") << "state stop" << defaults << true;
    QTest::newRow("state point") << "state point" << defaults << true;
    // The point word is valid on its own as well as after "state", while "state" without a second
    // word is not.
    QTest::newRow("bare point") << "point" << defaults << true;
    QTest::newRow("state alone") << "state" << defaults << false;
    QTest::newRow("empty field") << "" << defaults << false;
    // The comparison minds capitals, so a caller has to bring the field to lower case before the
    // call.
    QTest::newRow("capitals are the caller's job") << "State Start" << defaults << false;
    QTest::newRow("empty start word never matches") << "state start" << QStringList{"", "stop", "point"} << false;
    QTest::newRow("all words empty") << "" << QStringList{"", "", ""} << false;
    // The blank belongs to the word: " start" is found in "state start", but not in the bare
    // "start" of the next row.
    QTest::newRow("blank in word") << "state start" << QStringList{" start", "stop", "point"} << true;
    QTest::newRow("blank in word, none in field") << "start" << QStringList{" start", "stop", "point"} << false;
}

void TestTimeValues::checkEventType()
{
    QFETCH(QString, field);
    QFETCH(QStringList, words);
    QFETCH(bool, valid);
    // The three words sit at 1 to 3 in the order start, stop, point; index 0 is only a filler.
    const std::array<QString, 4> eventTypeWords{QString(), words.at(0), words.at(1), words.at(2)};
    QCOMPARE(CheckEventType(field, eventTypeWords), valid);
}

// Random fields of time characters and a few others, read as text and as
// the bytes of a single-byte page: the same verdict, the same time and value.
void TestTimeValues::bytesReadAsText()
{
    // A fixed seed gives the same fields on every run, so a failure can be repeated.
    QRandomGenerator random(1717);
    // Separators stand twice to make them more frequent. The last two characters fit one byte but
    // are no digits from 0 to 9, although the superscript two counts as a number in Unicode.
    const QString alphabet = QStringLiteral("0123456789::..,,-  x\u00e9\u00b2");
    // This is a second, separate wording of the rule that CheckTime is held against. A change of
    // the limits, nine digits a part and eighteen in the fraction, has to be made here too.
    static const QRegularExpression plainRule(QStringLiteral("^[0-9]{1,9}(:[0-9]{1,9}){0,2}([.,][0-9]{1,18})?$"));
    for (int n = 0; n < 20000; ++n) {
        QString field;
        // The bound is exclusive: lengths run from 0 to 23, so empty fields occur as well.
        const int length = int(random.bounded(24));
        for (int i = 0; i < length; ++i)
            field += alphabet[random.bounded(int(alphabet.size()))];
        if (random.bounded(3) == 0) {
            // The commonest field, "hh:mm:ss.fff", which bytes read in one
            // look: as it is, or with a character changed.
            field = QStringLiteral("%1:%2:%3.%4")
                        .arg(random.bounded(100), 2, 10, QLatin1Char('0'))
                        .arg(random.bounded(100), 2, 10, QLatin1Char('0'))
                        .arg(random.bounded(100), 2, 10, QLatin1Char('0'))
                        .arg(random.bounded(1000), 3, 10, QLatin1Char('0'));
            // Half of these fields get one character replaced, at times by the same one, so the
            // quick way meets fields that only nearly have the usual form.
            if (random.bounded(2) == 0)
                field[random.bounded(int(field.size()))] = alphabet[random.bounded(int(alphabet.size()))];
        }
        if (random.bounded(4) == 0)
            field = QStringLiteral("14-12-2023 ") + field;
        const QByteArray bytes = BytesOf(field);
        const bool valid = CheckTime(field);
        // The rule as a pattern: parts of digits, at most two colons, a
        // fraction after the seconds only.
        QVERIFY2(plainRule.match(StripDatePrefix(field)).hasMatch() == valid, qPrintable(field));
        QCOMPARE(CheckTime(QByteArrayView(bytes)), valid);
        // Both overloads must cut the date at the same place, whether or not the rest is a valid
        // time.
        QCOMPARE(QString::fromLatin1(StripDatePrefix(QByteArrayView(bytes))), StripDatePrefix(field).toString());
        // The check and the formatting in one look, against the two steps.
        QString checkedText;
        QString checkedBytes;
        QCOMPARE(FormatValidTime(field, 0, checkedText), valid);
        QCOMPARE(FormatValidTime(QByteArrayView(bytes), 0, checkedBytes), valid);
        // An invalid field has no time to compare.
        if (!valid)
            continue;
        for (int roundIndex = 0; roundIndex <= 3; ++roundIndex) {
            QString fromText;
            QString fromBytes;
            TimeValue textValue;
            TimeValue byteValue;
            // FormatTime is handed the field without its date, while FormatValidTime below takes
            // the whole field and has to pass over the date itself.
            FormatTime(StripDatePrefix(field), roundIndex, fromText, &textValue);
            FormatTime(StripDatePrefix(QByteArrayView(bytes)), roundIndex, fromBytes, &byteValue);
            QCOMPARE(fromBytes, fromText);
            QCOMPARE(byteValue.whole, textValue.whole);
            QCOMPARE(byteValue.fraction, textValue.fraction);
            TimeValue checkedValue;
            QVERIFY(FormatValidTime(field, roundIndex, checkedText, &checkedValue));
            QCOMPARE(checkedText, fromText);
            QVERIFY(FormatValidTime(QByteArrayView(bytes), roundIndex, checkedBytes, &checkedValue));
            QCOMPARE(checkedBytes, fromText);
            QByteArray asBytes;
            QVERIFY(FormatValidTime(field, roundIndex, asBytes));
            QCOMPARE(asBytes, fromText.toLatin1());
            QVERIFY(FormatValidTime(QByteArrayView(bytes), roundIndex, asBytes));
            QCOMPARE(asBytes, fromText.toLatin1());
            TimeText text;
            QVERIFY(FormatValidTime(field, roundIndex, text));
            QCOMPARE(text.view(), fromText.toLatin1());
            QVERIFY(FormatValidTime(QByteArrayView(bytes), roundIndex, text));
            QCOMPARE(text.view(), fromText.toLatin1());
            QCOMPARE(checkedValue.whole, textValue.whole);
            QCOMPARE(checkedValue.fraction, textValue.fraction);
            // From the time in milliseconds, where it has them.
            qint64 milliseconds = -2;
            QVERIFY(CheckTimeMilliseconds(QByteArrayView(bytes), milliseconds));
            // A negative value means that the time is valid but has no exact count of milliseconds
            // within the range, as with a fourth decimal that is not zero.
            if (milliseconds >= 0) {
                TimeValue value;
                FormatTimeMilliseconds(quint32(milliseconds), roundIndex, text, &value);
                QCOMPARE(text.view(), fromText.toLatin1());
                QCOMPARE(value.whole, textValue.whole);
                QCOMPARE(value.fraction, textValue.fraction);
            }
        }
        qint64 milliseconds = -2;
        QCOMPARE(CheckTimeMilliseconds(QByteArrayView(bytes), milliseconds), valid);
    }
}

void TestTimeValues::timeInMilliseconds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("milliseconds"); // -1: none

    QTest::newRow("seconds") << "12" << qint64(12000);
    QTest::newRow("decimal comma") << "12,5" << qint64(12500);
    QTest::newRow("hours, minutes, seconds, milliseconds") << "1:02:03.456" << qint64(3723456);
    // 10:15:30.5 is 36000 + 900 + 30.5 seconds; the date adds nothing.
    QTest::newRow("after a date") << "14-12-2023 10:15:30.5" << qint64(36930500);
    // Zeros after the third decimal do not make the time finer than a millisecond, so it still
    // counts as exact.
    QTest::newRow("trailing zeros") << "0.1230000" << qint64(123);
    QTest::newRow("halves") << "0:59.5" << qint64(59500);
    QTest::newRow("a carry into the minutes") << "59:59.999" << qint64(3599999);
    QTest::newRow("a half into the next minute") << "119.995" << qint64(119995);
    QTest::newRow("up to the next minute") << "119.996" << qint64(119996);
    // 1193 * 3600 + 2 * 60 + 46.295 is 4294966.295 seconds, and the minutes come to 71582.
    QTest::newRow("minutes in five digits") << "1193:02:46.295" << qint64(4294966295);
    QTest::newRow("a fourth digit") << "0.1234" << qint64(-1);
    // This is 2^32 - 2, the largest count accepted. The next row, 2^32 - 1, is refused although 32
    // bits could hold it.
    QTest::newRow("the last that fits") << "4294967.294" << qint64(4294967294);
    QTest::newRow("one more") << "4294967.295" << qint64(-1);
    QTest::newRow("far beyond") << "999999999:0:0" << qint64(-1);
}

// A time is noted in milliseconds where 32 bits hold it exactly, and
// written from them as from its field.
void TestTimeValues::timeInMilliseconds()
{
    QFETCH(QString, field);
    QFETCH(qint64, milliseconds);
    qint64 found = -2;
    // The return value tells only whether the field is a valid time. It is true for every row
    // here, also where the count comes back as -1.
    QVERIFY(CheckTimeMilliseconds(QByteArrayView(BytesOf(field)), found));
    QCOMPARE(found, milliseconds);
    if (milliseconds < 0)
        return;
    for (int roundIndex = 0; roundIndex <= 3; ++roundIndex) {
        TimeText fromField;
        TimeValue fieldValue;
        QVERIFY(FormatValidTime(QByteArrayView(BytesOf(field)), roundIndex, fromField, &fieldValue));
        TimeText fromMilliseconds;
        TimeValue value;
        FormatTimeMilliseconds(quint32(milliseconds), roundIndex, fromMilliseconds, &value);
        QCOMPARE(fromMilliseconds.view(), fromField.view());
        QCOMPARE(value.whole, fieldValue.whole);
        QCOMPARE(value.fraction, fieldValue.fraction);
        QCOMPARE(MillisecondsValue(quint32(milliseconds)).fraction, fieldValue.fraction);
        // A time a millisecond either side has the same text exactly when
        // it rounds to the same units.
        const qint64 units = MillisecondsInUnits(quint32(milliseconds), roundIndex);
        for (const qint64 other : {milliseconds - 1, milliseconds + 1}) {
            // The cast to quint32 would turn -1 into a huge time, so neighbours outside the range
            // are left out first.
            if (other < 0 || other >= MaxMilliseconds)
                continue;
            const qint64 otherUnits = MillisecondsInUnits(quint32(other), roundIndex);
            if (units < 0 || otherUnits < 0)
                continue;
            TimeText otherText;
            FormatTimeMilliseconds(quint32(other), roundIndex, otherText);
            // The equality is tested both ways. Without decimals 59500 and 59501 both give 1:0 and
            // must share their units, while 59499 gives 0:59 and must not.
            QCOMPARE(otherText.view() == fromMilliseconds.view(), otherUnits == units);
        }
    }
}

// Nothing here needs an application object or an event loop. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestTimeValues)
#include "tst_timevalues.moc"
