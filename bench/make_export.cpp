// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a synthetic export of The Observer: a few lines of preamble, a
// header, then sessions of timed State start / State stop / Point events for
// a few subjects and tens of behaviors, some with comments in accented
// letters. The same options always give the same file. Three shapes:
//
// - "many" (the default): comma-separated unless --tab, two preamble lines,
//   sessions of 2000 events, times as hh:mm:ss.fff, two modifier columns;
// - "study": a long study as it is often exported: tab-delimited, three
//   preamble lines, 20 long sessions, times in seconds (12.345) in a
//   Time_Relative_sf column, the modifier columns each filled about half the
//   time, a comment on about one line in twenty, and a few Starts never
//   stopped;
// - "codes": nearly every line a code of its own: tab-delimited, 12 sessions
//   interleaved line by line, four subjects, 30 behaviors and six modifier
//   columns of 400 values each.
//
// With --xlsx the same rows go into an Excel workbook instead (its first
// sheet, texts as shared strings, times as numbers formatted
// [hh]:mm:ss.000, seconds as plain numbers): --size is then the size the
// rows would have as tab-delimited text, so that the two hold the same rows.
//
//   make-export [--size MB] [--encoding ansi|utf8|utf8bom|utf16le|utf16be] [--tab]
//               [--shape many|study|codes] [--xlsx] FILE

#include "core/reading/AnsiCodePage.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>

namespace {

// No text in these lists may hold a tab or a line break: rows are joined with separators, and a
// workbook row is split again at its tabs.
const QStringList Subjects = {"Adult", "Child 1", "Child 2", "Peer"};
// The empty entry must stay last, here and in Places: the study shape draws from the entries
// before it and decides by a separate draw whether the field is empty.
const QStringList Modifiers = {"Adult related", "Other(s) related", "No idea", "Self", ""};
const QStringList Places = {"near", "far", ""};
// The entry with a comma and quotes makes CsvField() quote it, and the euro sign lies outside
// Latin-1.
const QStringList Comments = {
    "D\u00e9sengagement e6 on", "pr\u00e8s de la fen\u00eatre",
    "\u00dcbergang zur Gruppe", "ni\u00f1o se levant\u00f3",
    "co\u00fbt \u20ac 5",       "d\u00e9j\u00e0 vu, puis \"retour\"",
    "regarde l'\u00e9cran",     "Ørsted's answer",
};

// With state set, a behavior gets a State start and, as a rule, a State stop after it; without, it
// gets a single Point.
struct Behavior
{
    QString name;
    bool state;
};

QList<Behavior> MakeBehaviors()
{
    QList<Behavior> behaviors;
    const char *stems[] = {"Walk", "Look", "Talk", "Play", "Rest", "Reach", "Point", "Smile", "Cry", "Eat"};
    // Ten stems in three numbered rounds: i = 12 gives "Talk 2". Where i % 3 is 2 the behavior is
    // a point, so 20 have a state and 10 do not.
    for (int i = 0; i < 30; ++i)
        behaviors.append({QStringLiteral("%1 %2").arg(QLatin1String(stems[i % 10])).arg(i / 10 + 1), i % 3 != 2});
    return behaviors;
}

QString SecondsText(qint64 ms)
{
    return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// For example 3723004 gives 01:02:03.004. Hours are not wrapped at a day; from 100 hours on they
// take three digits, and WorkbookWriter::row() would then store the text as a string, not as a
// time.
QString TimeText(qint64 ms)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// A field as comma rules need it: quoted when it holds a comma or a quote.
QString CsvField(const QString &field)
{
    if (!field.contains(u',') && !field.contains(u'"'))
        return field;
    // The quotes inside are doubled before the outer pair is added, which must stay single: a "b"
    // with a comma after it becomes "a ""b"",".
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

// The rows as the first sheet of a workbook: the sheet is written as the
// rows come, the shared strings and the other parts at the end.
class WorkbookWriter
{
public:
    // The file must outlive this object. The sheet's part is opened first and stays open while
    // rows come, since the archive takes one part at a time.
    explicit WorkbookWriter(QFile &file)
        : m_zip(&file)
    {
        m_ok = m_zip.open(QuaZip::mdCreate) && openPart(QStringLiteral("xl/worksheets/sheet1.xml"));
        m_sheet += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    }
    void row(const QStringList &cells)
    {
        ++m_row;
        m_sheet += "<row r=\"" + QByteArray::number(m_row) + "\">";
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const QString &cell = cells.at(k);
            // An empty cell is left out. The others keep their places, since each names its own
            // column and row: the second cell of row 3 is B3.
            if (cell.isEmpty())
                continue;
            const QByteArray ref = ColumnName(int(k) + 1) + QByteArray::number(m_row);
            // Static, so the two patterns are compiled once and not for each cell. Text that fits
            // neither, such as 2024-01-01 or a plain 20, goes in as a string.
            static const QRegularExpression clock(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d\\d\\d)$"));
            static const QRegularExpression seconds(QStringLiteral("^\\d+\\.\\d+$"));
            if (const QRegularExpressionMatch m = clock.match(cell); m.hasMatch()) {
                // A workbook holds a time as a fraction of a day: 12:00:00.000 is 43200000 ms and
                // becomes 0.5. Seventeen digits are enough to give back the same double. Style 1
                // is the second entry of cellXfs in finish(), the one with the clock format.
                const qint64 ms =
                    ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 + m.captured(3).toLongLong()) *
                        1000 +
                    m.captured(4).toLongLong();
                m_sheet += "<c r=\"" + ref + "\" s=\"1\"><v>" + QByteArray::number(double(ms) / 86400000.0, 'g', 17) +
                    "</v></c>";
            } else if (seconds.match(cell).hasMatch()) {
                m_sheet += "<c r=\"" + ref + "\"><v>" + cell.toLatin1() + "</v></c>";
            } else {
                m_sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(stringIndex(cell)) + "</v></c>";
            }
        }
        m_sheet += "</row>";
        // The sheet goes out in pieces and need not fit into memory. The distinct strings do stay
        // there until finish().
        if (m_sheet.size() >= 1 << 20)
            flushSheet();
    }
    // To be called once, after the last row. The sheet's part is closed before another is opened,
    // and the shared strings have to wait until the rows have added all of theirs.
    bool finish()
    {
        m_sheet += "</sheetData></worksheet>\n";
        flushSheet();
        m_part->close();
        QByteArray strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sst "
                             "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
        // The order must be that of m_strings, for the cells hold positions in it. Escaping keeps
        // &, < and > in a text from being read as markup, and xml:space keeps blanks at its ends.
        for (const QString &text : std::as_const(m_strings))
            strings += "<si><t xml:space=\"preserve\">" + text.toHtmlEscaped().toUtf8() + "</t></si>";
        strings += "</sst>\n";
        const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
        const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        const QByteArray packageRel = "http://schemas.openxmlformats.org/package/2006/relationships";
        // The parts refer to each other: the sheet's r:id in workbook.xml must be an Id in
        // workbook.xml.rels, and the targets there must match the names the parts are stored
        // under.
        const QList<QPair<QString, QByteArray>> parts = {
            {QStringLiteral("xl/sharedStrings.xml"), strings},
            {QStringLiteral("xl/styles.xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<styleSheet xmlns=\"" + main +
                 "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"[hh]:mm:ss.000\"/></numFmts>"
                 "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>\n"},
            {QStringLiteral("xl/workbook.xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                 "\"><sheets><sheet name=\"Events\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>\n"},
            {QStringLiteral("xl/_rels/workbook.xml.rels"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"" + packageRel +
                 "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                 "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
                 "/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId3\" Type=\"" + rel +
                 "/styles\" Target=\"styles.xml\"/></Relationships>\n"},
            {QStringLiteral("_rels/.rels"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"" + packageRel +
                 "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                 "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>\n"},
            {QStringLiteral("[Content_Types].xml"),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
             "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
             "ContentType=\"application/xml\"/></Types>\n"},
        };
        for (const auto &part : parts) {
            // Once a step has failed, no further part is opened or written, and m_ok stays false
            // to the end.
            m_ok = m_ok && openPart(part.first);
            if (m_ok)
                m_part->write(part.second);
            m_part->close();
        }
        // Closing writes the archive's directory, so the error is asked for after it, not before.
        m_zip.close();
        return m_ok && m_zip.getZipError() == 0;
    }

private:
    static QByteArray ColumnName(int column)
    {
        QByteArray name;
        // There is no zero digit in column names, hence column - 1 at each step: 26 gives Z, 27
        // gives AA, 28 gives AB.
        for (; column > 0; column = (column - 1) / 26)
            name.prepend(char('A' + (column - 1) % 26));
        return name;
    }
    int stringIndex(const QString &text)
    {
        // A text seen before gets its old index, so it is stored once. A new one goes into the
        // list and the hash together, which keeps the hash's value equal to the place in the list.
        const auto found = m_index.constFind(text);
        if (found != m_index.cend())
            return *found;
        m_strings.append(text);
        m_index.insert(text, int(m_strings.size() - 1));
        return int(m_strings.size() - 1);
    }
    bool openPart(const QString &name)
    {
        m_part = std::make_unique<QuaZipFile>(&m_zip);
        return m_part->open(QIODevice::WriteOnly, QuaZipNewInfo(name));
    }
    void flushSheet()
    {
        m_ok = m_ok && m_part->write(m_sheet) == m_sheet.size();
        m_sheet.clear();
    }

    // Declared before m_part, which points to it and so must be destroyed first.
    QuaZip m_zip;
    std::unique_ptr<QuaZipFile> m_part;
    QByteArray m_sheet;
    qint64 m_row = 0;
    QStringList m_strings;
    QHash<QString, int> m_index;
    bool m_ok = false;
};

// Takes whole rows and writes them as encoded text through m_buffer or, when m_workbook is set, as
// cells. After the last line() come flush() and then finish(); without flush() the text still in
// the buffer would be lost.
class Writer
{
public:
    Writer(QFile &file, const QString &encoding, bool xlsx = false)
        : m_file(file)
        , m_encoding(encoding)
    {
        if (xlsx)
            m_workbook = std::make_unique<WorkbookWriter>(file);
        // The byte order mark goes through the buffer. flush() does not write the buffer for a
        // workbook, so there the mark just adds its two or three bytes to size().
        if (encoding == u"utf8bom")
            m_buffer += "\xEF\xBB\xBF";
        else if (encoding == u"utf16le")
            m_buffer += "\xFF\xFE";
        else if (encoding == u"utf16be")
            m_buffer += "\xFE\xFF";
    }
    void line(const QString &text)
    {
        if (m_workbook) {
            // Counted as the tab-delimited line it stands for.
            m_written += text.toUtf8().size() + 2;
            // The text must be tab-delimited here, or the whole row would land in one cell; main()
            // sees to it by setting tab along with xlsx.
            m_workbook->row(text.split(u'\t'));
            return;
        }
        const QString withBreak = text + QLatin1String("\r\n");
        if (m_encoding == u"ansi") {
            m_buffer += EncodeAnsi(withBreak);
        } else if (m_encoding.startsWith(u"utf16")) {
            const bool bigEndian = m_encoding == u"utf16be";
            for (QChar c : withBreak) {
                const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
                m_buffer += bigEndian ? high : low;
                m_buffer += bigEndian ? low : high;
            }
        } else {
            m_buffer += withBreak.toUtf8();
        }
        if (m_buffer.size() >= 1 << 20)
            flush();
    }
    void flush()
    {
        if (m_workbook)
            return;
        m_written += m_buffer.size();
        m_file.write(m_buffer);
        m_buffer.clear();
    }
    // Counts what is still in the buffer too, so the loops that fill a file up to its target stop
    // at the right row and not a buffer later.
    qint64 size() const { return m_written + m_buffer.size(); }
    bool finish() { return !m_workbook || m_workbook->finish(); }

private:
    std::unique_ptr<WorkbookWriter> m_workbook;
    QFile &m_file;
    QString m_encoding;
    QByteArray m_buffer;
    qint64 m_written = 0;
};

// The "codes" shape, up to `target` bytes.
bool WriteCodesShape(Writer &out, qint64 target)
{
    QStringList heading = {"Time_Relative_sf", "Observation", "Subject", "Behavior"};
    for (int m = 1; m <= 6; ++m)
        heading.append(QStringLiteral("Modifier_%1").arg(m));
    heading << "Event_Type"
            << "Comment";
    out.line(heading.join(u'\t'));
    static const char *const types[] = {"State start", "State stop", "Point"};
    // The C++ standard fixes the values of mt19937 for a seed, while those of the library's
    // distributions may differ between libraries, hence the plain %. A draw added or removed
    // changes the rows after it.
    std::mt19937 random(20270101);
    for (qint64 line = 0; out.size() < target; ++line) {
        // Draws inside braces are made from left to right, so the rows do not depend on the
        // compiler. Rows lie 10 ms apart: line = 1234 has the time 12.340.
        QStringList fields = {SecondsText(line * 10), QStringLiteral("Session %1").arg(random() % 12),
                              QStringLiteral("Subj%1").arg(random() % 4), QStringLiteral("Beh%1").arg(random() % 30)};
        for (int m = 0; m < 6; ++m)
            fields.append(QStringLiteral("m%1v%2").arg(m).arg(random() % 400));
        fields << QLatin1String(types[random() % 3]) << QString();
        out.line(fields.join(u'\t'));
    }
    out.flush();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a synthetic export of The Observer."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("size"), QStringLiteral("Size of the file in MB (default 100)."),
                      QStringLiteral("MB"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("encoding"),
                      QStringLiteral("ansi, utf8, utf8bom, utf16le or utf16be (default ansi)."),
                      QStringLiteral("encoding"), QStringLiteral("ansi")});
    parser.addOption({QStringLiteral("tab"), QStringLiteral("Tab-delimited instead of comma-separated.")});
    parser.addOption({QStringLiteral("shape"),
                      QStringLiteral("many (sessions of 2000 events, the default), study "
                                     "(20 long sessions, tab-delimited, times in seconds) or codes "
                                     "(nearly every line a code of its own, sessions interleaved)."),
                      QStringLiteral("shape"), QStringLiteral("many")});
    parser.addOption(
        {QStringLiteral("xlsx"), QStringLiteral("An Excel workbook of the rows the tab-delimited text would hold.")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The export file to write."));
    parser.process(app);

    const QString encoding = parser.value(QStringLiteral("encoding"));
    const QStringList encodings = {"ansi", "utf8", "utf8bom", "utf16le", "utf16be"};
    const QString shape = parser.value(QStringLiteral("shape"));
    // showHelp() ends the program with exit code 1, so the code below can count on one file name,
    // a known encoding and a known shape.
    if (parser.positionalArguments().size() != 1 || !encodings.contains(encoding) ||
        (shape != u"many" && shape != u"study" && shape != u"codes"))
        parser.showHelp(1);
    const bool study = shape == u"study";
    // Fractions are allowed: 0.5 gives 524288 bytes. Text that is no number gives 0, and the file
    // then holds just the lines before the first event.
    const qint64 target = qint64(parser.value(QStringLiteral("size")).toDouble() * 1024 * 1024);
    const bool xlsx = parser.isSet(QStringLiteral("xlsx"));
    const bool tab = study || xlsx || parser.isSet(QStringLiteral("tab"));
    const QChar separator = tab ? u'\t' : u',';

    QFile file(parser.positionalArguments().first());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    Writer out(file, encoding, xlsx);
    if (shape == u"codes")
        return WriteCodesShape(out, target) && out.finish() && file.flush() ? 0 : 1;
    out.line(QStringLiteral("Synthetic behaviour study") + separator + QStringLiteral("Tallowick benchmark"));
    out.line(QStringLiteral("Exported") + separator + QStringLiteral("2024-01-01"));
    if (study)
        out.line(QStringLiteral("Observations") + separator + QStringLiteral("20"));
    out.line(QStringList{study ? "Time_Relative_sf" : "Time_Relative_hmsf", "Observation", "Subject", "Behavior",
                         "Modifier_1", "Modifier_2", "Event_Type", "Comment"}
                 .join(separator));

    std::mt19937 random(20240101);
    const QList<Behavior> behaviors = MakeBehaviors();
    const int studySessions = 20;
    for (int session = 1; out.size() < target; ++session) {
        const QString observation = QStringLiteral("Obs %1").arg(session, 4, 10, QLatin1Char('0'));
        // A study's sessions share the file evenly; the others have 2000 events.
        const qint64 sessionEnd = study ? target * std::min(session, studySessions) / studySessions : target;
        // A study session is limited by size alone: with a target of 104857600 bytes the third
        // ends at 15728640. Under a very small target the opening lines can already fill the first
        // shares, and those sessions get no rows.
        const int events = study ? std::numeric_limits<int>::max() : 2000;
        const auto time = [study](qint64 ms) { return study ? SecondsText(ms) : TimeText(ms); };
        qint64 ms = 0;
        // The size is tested between events, not between their rows, so the file does not end
        // between a start and the stop that goes with it. It may pass the target by up to two
        // rows.
        for (int event = 0; event < events && out.size() < sessionEnd; ++event) {
            // Counted from the end of the event before, 50 to 449 ms in a study and 200 to 3199 ms
            // otherwise, so the times within a session always rise.
            ms += study ? 50 + random() % 400 : 200 + random() % 3000;
            const Behavior &behavior = behaviors[random() % behaviors.size()];
            const QString subject = Subjects[random() % Subjects.size()];
            QString modifier = Modifiers[random() % Modifiers.size()];
            QString place = Places[random() % Places.size()];
            if (study) {
                modifier = random() % 2 ? Modifiers[random() % 4] : QString();
                place = random() % 2 ? Places[random() % 2] : QString();
            }
            const QString comment = random() % (study ? 20 : 8) == 0 ? Comments[random() % Comments.size()] : QString();
            QStringList fields = {time(ms),
                                  observation,
                                  subject,
                                  behavior.name,
                                  modifier,
                                  place,
                                  behavior.state ? QStringLiteral("State start") : QStringLiteral("Point"),
                                  comment};
            // Quotes the fields in place, so they must be filled anew before each call; a second
            // call on the same ones would quote them twice.
            auto write = [&] {
                if (!tab)
                    for (QString &field : fields)
                        field = CsvField(field);
                out.line(fields.join(separator));
            };
            write();
            // In a study, one Start in fifty is never stopped.
            if (behavior.state && !(study && random() % 50 == 0)) {
                ms += study ? 20 + random() % 2000 : 100 + random() % 5000;
                fields = QStringList{
                    time(ms), observation, subject, behavior.name, modifier, place, QStringLiteral("State stop"),
                    QString()};
                write();
            }
        }
    }
    out.flush();
    return out.finish() && file.flush() ? 0 : 1;
}
