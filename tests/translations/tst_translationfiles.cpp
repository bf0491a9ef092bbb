// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// The committed translations against the sources they translate.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    // Both tests take their rows from here, so a language added to this function is covered by
    // each of them.
    void languages_data();
    // Qt Test finds a test's data function by its name plus "_data", hence the forwarding
    // wrappers.
    void upToDateWithTheSources_data() { languages_data(); }
    void upToDateWithTheSources();
    void translationsKeepTheirMarks_data() { languages_data(); }
    void translationsKeepTheirMarks();
};

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty

    // Serves both as the key that current() compares and as the label in failure messages.
    QString name() const { return context + QStringLiteral(" | ") + source; }
};

// Streams through the XML and fills the newest entry as its child elements arrive. A file that
// can't be opened gives an empty list, which upToDateWithTheSources() rejects.
QList<Message> readTs(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next name element replaces
            // it.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Appended at the opening tag, so that the source and translation read afterwards land
            // in last().
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The attributes must be read before readElementText(), which moves the reader on to
            // the end tag.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

QString tsFile(const QString &language)
{
    // The directory macro has to expand to a string literal, as it is joined to the file name at
    // compile time; "de" then gives tallowick_de.ts.
    return QStringLiteral(TALLOWICK_TRANSLATIONS_DIR "/tallowick_%1.ts").arg(language);
}

// Leaves out the entries lupdate has retired, and sorts so that the order within the file doesn't
// affect the comparison. Duplicate names are kept.
QStringList current(const QList<Message> &messages)
{
    QStringList names;
    for (const Message &message : messages) {
        if (message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete"))
            names.append(message.name());
    }
    names.sort();
    return names;
}

// "%1" and the like, each once, in order.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.append(match.captured());
    // With sorting and duplicates removed, "%2 of %1" and "%1: %2, %1" both give %1, %2, so a
    // translation may reorder or repeat its markers.
    found.sort();
    found.removeDuplicates();
    return found;
}

// The keyboard accelerators of a caption: each "&" not doubled.
qsizetype accelerators(const QString &text)
{
    // Each "&&" accounts for two of the counted characters: "Save && &Quit" has three "&" and one
    // pair, 3 - 2 = 1 accelerator.
    return text.count(u'&') - 2 * text.count(QStringLiteral("&&"));
}

} // namespace

void TestTranslationFiles::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

void TestTranslationFiles::upToDateWithTheSources()
{
    QFETCH(QString, language);
    const QList<Message> committed = readTs(tsFile(language));
    QVERIFY(!committed.isEmpty());

    // lupdate over the sources, into a copy, as `update_translations` runs it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(tsFile(language)).fileName());
    // lupdate rewrites the file given after -ts, so it works on this copy and the committed file
    // stays untouched.
    QVERIFY(QFile::copy(tsFile(language), copy));
    QProcess lupdate;
    // Merged so that readAll() below also shows what lupdate wrote to standard error.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    const QString sources = QStringLiteral(TALLOWICK_SOURCE_DIR);
    lupdate.start(QStringLiteral(TALLOWICK_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                   sources + QStringLiteral("/src"), sources + QStringLiteral("/tools"), QStringLiteral("-ts"), copy});
    // The limit is in milliseconds, two minutes; this also fails if lupdate could not be started.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    const QList<Message> updated = readTs(copy);

    // Texts of the sources the committed file lacks, and texts it keeps that
    // the sources no longer have: run `update_translations` and translate.
    QCOMPARE(current(committed), current(updated));
    // Collected over the whole list, so one run names every text still to be translated. A
    // finished message has no type and a non-empty translation.
    QStringList unfinished;
    for (const Message &message : updated) {
        if (!message.type.isEmpty() || message.translation.isEmpty())
            unfinished.append(message.name());
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("unfinished: ") + unfinished.join(u'\n')));
}

// Compares each translation with its own source text, without running lupdate. Faults are gathered
// instead of stopping at the first, and one message can add several.
void TestTranslationFiles::translationsKeepTheirMarks()
{
    QFETCH(QString, language);
    QStringList faults;
    for (const Message &message : readTs(tsFile(language))) {
        const QString &source = message.source;
        const QString &translation = message.translation;
        if (placeholders(source) != placeholders(translation))
            faults.append(QStringLiteral("placeholders: ") + message.name());
        if (accelerators(source) != accelerators(translation))
            faults.append(QStringLiteral("accelerator: ") + message.name());
        // Either side alone having the dots is a fault: "Open..." needs a translation that also
        // ends in three full stops, not the single character "…".
        if (source.endsWith(QStringLiteral("...")) != translation.endsWith(QStringLiteral("...")))
            faults.append(QStringLiteral("trailing dots: ") + message.name());
        if (source.endsWith(u'\n') != translation.endsWith(u'\n'))
            faults.append(QStringLiteral("final line end: ") + message.name());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// No GUI application is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
