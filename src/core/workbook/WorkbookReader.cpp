// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/WorkbookReader.h"

#include "core/workbook/CellNumbers.h"
#include "core/workbook/SheetScanner.h"
#include "core/workbook/ZipParts.h"

#include "core/platform/Memory.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The largest sheet a workbook can have.
constexpr qint64 MaxRows = 1048576;
constexpr int MaxColumns = 16384;

QString BadXmlReason(const QString &part)
{
    return QCoreApplication::translate("Workbook", "its part %1 is not well-formed XML").arg(part);
}

// Streams part `name` through `xml`, handing every token to `token`, which
// returns false once it has seen enough. False with `reason` when the part
// cannot be read or is not well-formed.
template<typename Token>
bool StreamPart(ZipParts &parts, const QString &name, Token token, QString &reason)
{
    QXmlStreamReader xml;
    bool enough = false; // `token` has seen what it wanted
    bool broken = false;
    bool done = false; // the document has ended
    // Reads the tokens of the data added so far; false once no more data is wanted.
    const auto pump = [&] {
        while (!enough && !broken && !done) {
            if (xml.readNext() == QXmlStreamReader::EndDocument) {
                done = true;
                break;
            }
            if (xml.hasError()) {
                broken = xml.error() != QXmlStreamReader::PrematureEndOfDocumentError;
                return !broken;
            }
            if (!token(xml))
                enough = true;
        }
        // A whole document is read to its end, so that its checksum is checked.
        return !enough && !broken;
    };
    if (!parts.read(
            name,
            [&](QByteArrayView block) {
                xml.addData(block.toByteArray());
                return pump();
            },
            reason))
        return false;
    if (!enough && !broken && !done) {
        pump(); // a part of no bytes
        broken = !enough && !done;
    }
    if (broken) {
        reason = BadXmlReason(name);
        return false;
    }
    return true;
}

// Where a relationship's target lies in the archive, seen from `source`.
QString ResolveTarget(const QString &source, const QString &target)
{
    QString path = target;
    if (path.startsWith(u'/')) {
        path.remove(0, 1);
    } else {
        const qsizetype slash = source.lastIndexOf(u'/');
        path.prepend(source.left(slash + 1));
    }
    QStringList kept;
    for (const QString &segment : path.split(u'/')) {
        if (segment == QLatin1String(".."))
            kept.removeLast();
        else if (!segment.isEmpty() && segment != QLatin1String("."))
            kept.append(segment);
    }
    return kept.join(u'/');
}

QString RelationshipsOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

struct Relationship
{
    QString type;
    QString target; // resolved
};

// The relationships of `part` by their ids; none when it has no .rels part.
bool ReadRelationships(ZipParts &parts, const QString &part, QHash<QString, Relationship> &found, QString &reason)
{
    const QString rels = RelationshipsOf(part);
    if (!parts.has(rels))
        return true;
    return StreamPart(
        parts, rels,
        [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == u"Relationship") {
                const QXmlStreamAttributes a = xml.attributes();
                if (a.value(QLatin1String("TargetMode")) != u"External")
                    found.insert(a.value(QLatin1String("Id")).toString(),
                                 {a.value(QLatin1String("Type")).toString(),
                                  ResolveTarget(part, a.value(QLatin1String("Target")).toString())});
            }
            return true;
        },
        reason);
}

QString TargetOfType(const QHash<QString, Relationship> &relationships, QStringView typeEnd, const QString &fallback)
{
    for (const Relationship &r : relationships)
        if (r.type.endsWith(typeEnd))
            return r.target;
    return fallback;
}

// A string as a cell holds it: _xHHHH_ escapes decoded, then every tab,
// CR and LF a blank, as UTF-8.
QByteArray CellString(QStringView text)
{
    QString decoded;
    const bool escaped = text.contains(u"_x");
    if (escaped) {
        decoded.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
                bool ok = false;
                const uint code = text.sliced(i + 2, 4).toUInt(&ok, 16);
                if (ok) {
                    decoded.append(QChar(char16_t(code)));
                    i += 6;
                    continue;
                }
            }
            decoded.append(text[i]);
        }
        text = decoded;
    }
    QByteArray bytes = text.toUtf8();
    for (char &c : bytes)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return bytes;
}

// Collects the text of string items (<si> of the shared strings, <is> of a
// cell): the <t> of the item and of its rich-text runs, not of its phonetic
// runs (<rPh>).
class StringItem
{
public:
    // Feeds a token met inside the item.
    void take(QXmlStreamReader &xml)
    {
        if (xml.isStartElement())
            start(SheetElementOf(xml.name()));
        else if (xml.isEndElement())
            end(SheetElementOf(xml.name()));
        else if (xml.isCharacters())
            characters(xml.text());
    }
    void start(SheetElement element)
    {
        if (element == SheetElement::Phonetic)
            ++m_phonetic;
        else if (element == SheetElement::Text)
            m_inText = true;
    }
    void end(SheetElement element)
    {
        if (element == SheetElement::Phonetic)
            --m_phonetic;
        else if (element == SheetElement::Text)
            m_inText = false;
    }
    void characters(QStringView text)
    {
        if (m_inText && m_phonetic == 0)
            m_text += text;
    }
    QByteArray finish()
    {
        QByteArray bytes = CellString(m_text);
        m_text.clear();
        m_inText = false;
        m_phonetic = 0;
        return bytes;
    }

private:
    QString m_text;
    bool m_inText = false;
    int m_phonetic = 0;
};

bool ReadSharedStrings(ZipParts &parts, const QString &name, QList<QByteArray> &strings, QString &reason)
{
    StringItem item;
    bool inItem = false;
    return StreamPart(
        parts, name,
        [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == u"si") {
                inItem = true;
            } else if (xml.isEndElement() && xml.name() == u"si") {
                strings.append(item.finish());
                inItem = false;
            } else if (inItem) {
                item.take(xml);
            }
            return true;
        },
        reason);
}

// The number format of each cell style (<cellXfs>), by its index.
bool ReadStyles(ZipParts &parts, const QString &name, QList<NumberFormat> &styles, QString &reason)
{
    QHash<int, NumberFormat> custom;
    QList<int> formatIds;
    bool inCellXfs = false;
    const bool ok = StreamPart(
        parts, name,
        [&](QXmlStreamReader &xml) {
            if (xml.isStartElement()) {
                if (xml.name() == u"numFmt") {
                    const QXmlStreamAttributes a = xml.attributes();
                    custom.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                  ClassifyNumberFormat(a.value(QLatin1String("formatCode"))));
                } else if (xml.name() == u"cellXfs") {
                    inCellXfs = true;
                } else if (inCellXfs && xml.name() == u"xf") {
                    formatIds.append(xml.attributes().value(QLatin1String("numFmtId")).toInt());
                }
            } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
                inCellXfs = false;
            }
            return true;
        },
        reason);
    for (int id : std::as_const(formatIds))
        styles.append(custom.contains(id) ? custom.value(id) : BuiltInNumberFormat(id));
    return ok;
}

struct SheetEntry
{
    QString name;
    QString part;
};

struct WorkbookPart
{
    bool date1904 = false;
    QList<SheetEntry> sheets;
};

bool ReadWorkbookPart(ZipParts &parts, const QString &name, const QHash<QString, Relationship> &relationships,
                      WorkbookPart &workbook, QString &reason)
{
    return StreamPart(
        parts, name,
        [&](QXmlStreamReader &xml) {
            if (!xml.isStartElement())
                return true;
            if (xml.name() == u"workbookPr") {
                const QStringView value = xml.attributes().value(QLatin1String("date1904"));
                workbook.date1904 = value == u"1" || value == u"true";
            } else if (xml.name() == u"sheet") {
                const QXmlStreamAttributes a = xml.attributes();
                QString id;
                for (const QXmlStreamAttribute &attribute : a)
                    if (attribute.name() == u"id")
                        id = attribute.value().toString();
                workbook.sheets.append(
                    SheetEntry{a.value(QLatin1String("name")).toString(), relationships.value(id).target});
            }
            return true;
        },
        reason);
}

// A cell reference's column ("C7" is 3), 0 when it has no letters.
qint64 ColumnOf(QStringView reference)
{
    qint64 column = 0;
    for (QChar c : reference) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - (u'a' - u'A'));
        else if (u >= 0x80)
            u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        column = column * 26 + (u - u'A' + 1);
        if (column > MaxColumns)
            return MaxColumns + 1;
    }
    return column;
}

QString BeyondSheetReason()
{
    return QCoreApplication::translate("Workbook", "a row or cell lies beyond the last one a sheet can have");
}

QString MissingStringReason()
{
    return QCoreApplication::translate("Workbook", "a cell refers to a shared string that is not there");
}

// What a cell's t attribute says it holds.
enum class CellType { Number, Shared, Inline, Boolean, Text };

CellType TypeOf(QStringView t)
{
    if (t == u"s")
        return CellType::Shared;
    if (t == u"inlineStr")
        return CellType::Inline;
    if (t == u"b")
        return CellType::Boolean;
    // A formula's text (str), an error (e) or a date as text (d).
    if (t == u"str" || t == u"e" || t == u"d")
        return CellType::Text;
    return CellType::Number;
}

// The rows of the first sheet, streamed: each row becomes one line as its
// end is read.
class SheetRows
{
public:
    SheetRows(const QList<QByteArray> &strings, const QList<NumberFormat> &styles, bool date1904, const RowSink &sink)
        : m_strings(strings)
        , m_styles(styles)
        , m_date1904(date1904)
        , m_sink(sink)
    {
    }

    // Takes one token; false on a fault, with reason() saying which.
    bool take(QXmlStreamReader &xml)
    {
        if (xml.isStartElement()) {
            const SheetElement element = SheetElementOf(xml.name());
            if (element != SheetElement::Cell && element != SheetElement::Row)
                return start(element, QXmlStreamAttributes());
            const QXmlStreamAttributes a = xml.attributes();
            return start(element, a);
        }
        if (xml.isEndElement())
            return end(SheetElementOf(xml.name()));
        if (xml.isCharacters())
            characters(xml.text());
        return true;
    }

    // The same events from the sheet's scanner.
    bool start(SheetElement element, const ScannedAttributes &attributes)
    {
        return start(element, [&attributes](char name, bool &present) { return attributes.value(name, present); });
    }
    bool start(SheetElement element, const QXmlStreamAttributes &attributes)
    {
        return start(element, [&attributes](char name, bool &present) {
            const QLatin1StringView qualified(&name, 1);
            present = attributes.hasAttribute(qualified);
            return attributes.value(qualified);
        });
    }

    bool end(SheetElement element)
    {
        if (m_inInline) {
            if (element == SheetElement::InlineString) {
                m_inInline = false;
                m_inlineText = m_inline.finish();
            } else {
                m_inline.end(element);
            }
        } else if (element == SheetElement::Value) {
            m_inValue = false;
        } else if (element == SheetElement::Cell) {
            m_cell.truncate(0);
            if (!cellText(m_cell))
                return false;
            place(m_cell);
        } else if (element == SheetElement::Row) {
            finishRow();
        }
        return true;
    }

    void characters(QStringView text)
    {
        if (m_inValue)
            m_value += text;
        else if (m_inInline)
            m_inline.characters(text);
    }

    const QString &reason() const { return m_reason; }
    qint64 rows() const { return m_emitted; }

private:
    // `attribute(name, present)` gives the value of the element's attribute `name`.
    template<typename Attribute>
    bool start(SheetElement element, const Attribute &attribute)
    {
        bool present = false;
        if (m_inInline) {
            m_inline.start(element);
        } else if (element == SheetElement::Cell) {
            const qint64 column = ColumnOf(attribute('r', present));
            m_column = column > m_lastColumn ? column : m_lastColumn + 1;
            if (m_column > MaxColumns)
                return fail(BeyondSheetReason());
            m_type = TypeOf(attribute('t', present));
            const QStringView style = attribute('s', present);
            m_style = present ? style.toInt() : 0;
            // Emptied, their memory kept for the next cell.
            m_value.truncate(0);
            m_inlineText.truncate(0);
        } else if (element == SheetElement::Value) {
            m_inValue = true;
        } else if (element == SheetElement::InlineString) {
            m_inInline = true;
        } else if (element == SheetElement::Row) {
            const QStringView r = attribute('r', present);
            bool ok = false;
            const qint64 number = r.toLongLong(&ok);
            m_row = ok && number > m_row ? number : m_row + 1;
            if (m_row > MaxRows)
                return fail(BeyondSheetReason());
            m_text.truncate(0);
            m_kept = 0;
            m_lastColumn = 0;
        }
        return true;
    }

    bool cellText(QByteArray &text)
    {
        if (m_type == CellType::Shared) {
            if (m_value.isEmpty())
                return true;
            bool ok = false;
            const qsizetype index = QStringView(m_value).trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= m_strings.size())
                return fail(MissingStringReason());
            text = m_strings.at(index);
        } else if (m_type == CellType::Inline) {
            text = m_inlineText;
        } else if (m_type == CellType::Boolean) {
            if (!m_value.isEmpty())
                text = QStringView(m_value).trimmed() == u"1" ? QByteArrayLiteral("TRUE") : QByteArrayLiteral("FALSE");
        } else if (m_type == CellType::Text) {
            text = CellString(m_value);
        } else if (!m_value.isEmpty()) {
            const QByteArray stored = QStringView(m_value).trimmed().toLatin1();
            const NumberFormat format =
                m_style >= 0 && m_style < m_styles.size() ? m_styles.at(m_style) : NumberFormat();
            text = format.isDateOrTime() ? DateTimeText(stored, format, m_date1904) : PlainNumberText(stored);
        }
        return true;
    }

    void place(QByteArray &text)
    {
        // A text kept as stored (a number cell that holds no number) may
        // hold breaks too. (Looked for first: a shared string is not copied
        // to be left as it is.)
        const auto isBreak = [](char c) { return c == '\t' || c == '\r' || c == '\n'; };
        if (std::any_of(text.cbegin(), text.cend(), isBreak))
            std::replace_if(text.begin(), text.end(), isBreak, ' ');
        for (qint64 c = m_lastColumn + 1; c <= m_column; ++c)
            if (c > 1)
                m_text.append('\t');
        m_text.append(text);
        m_lastColumn = m_column;
        if (!text.isEmpty())
            m_kept = m_text.size();
    }

    void finishRow()
    {
        if (m_kept == 0)
            return; // an empty row: a line only if a later row holds a value
        m_text.truncate(m_kept);
        for (; m_emitted < m_row - 1; ++m_emitted)
            m_sink(QByteArrayView());
        m_sink(QByteArrayView(m_text));
        ++m_emitted;
    }

    bool fail(const QString &reason)
    {
        m_reason = reason;
        return false;
    }

    const QList<QByteArray> &m_strings;
    const QList<NumberFormat> &m_styles;
    const bool m_date1904;
    const RowSink &m_sink;
    QString m_reason;
    qint64 m_row = 0;     // of the row in hand
    qint64 m_emitted = 0; // lines handed out
    QByteArray m_text;    // of the row in hand
    qsizetype m_kept = 0; // its length up to its last non-empty cell
    qint64 m_lastColumn = 0;
    qint64 m_column = 0;
    CellType m_type = CellType::Number;
    QByteArray m_cell; // the text of the cell in hand
    int m_style = 0;
    QString m_value;
    bool m_inValue = false;
    bool m_inInline = false;
    StringItem m_inline;
    QByteArray m_inlineText;
};

// The rows of the sheet scanner's events.
class ScannedRows : public SheetEvents
{
public:
    explicit ScannedRows(SheetRows &rows)
        : m_rows(rows)
    {
    }
    bool start(SheetElement element, const ScannedAttributes &attributes) override
    {
        return m_rows.start(element, attributes);
    }
    bool end(SheetElement element) override { return m_rows.end(element); }
    void characters(QStringView text) override { m_rows.characters(text); }

private:
    SheetRows &m_rows;
};

// Reads part `name` into `rows` with the sheet scanner: true only when the
// whole part was read, as a whole document, without a fault of the rows.
// Anything else (a part that cannot be inflated too) is left to the plain
// reader, which says why.
bool ScanSheet(ZipParts &parts, const QString &name, SheetRows &rows)
{
    ScannedRows events(rows);
    SheetScanner scanner(events);
    QString reason;
    if (!parts.read(
            name, [&scanner](QByteArrayView block) { return scanner.feed(block); }, reason))
        return false;
    return scanner.finish();
}

// Whether a sheet holds a cell value: read up to the first one.
bool HoldsValue(ZipParts &parts, const QString &part)
{
    if (part.isEmpty() || !parts.has(part))
        return false;
    bool found = false;
    bool inValue = false;
    QString reason;
    const bool read = StreamPart(
        parts, part,
        [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && (xml.name() == u"v" || xml.name() == u"t"))
                inValue = true;
            else if (xml.isEndElement())
                inValue = false;
            else if (inValue && xml.isCharacters() && !xml.text().isEmpty())
                found = true;
            return !found;
        },
        reason);
    return read && found;
}

WorkbookResult Unreadable(const QString &reason)
{
    WorkbookResult result;
    result.status = WorkbookResult::Status::Unreadable;
    result.reason = reason;
    return result;
}

} // namespace

bool LooksLikeZip(QByteArrayView head)
{
    return head.startsWith(QByteArrayView("PK\x03\x04", 4));
}

bool LooksLikeCompoundFile(QByteArrayView head)
{
    return head.startsWith(QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

WorkbookResult ReadWorkbook(QIODevice &device, qint64 fileSize, const RowSink &sink, const RowsRestart &restart,
                            const WorkbookReading &reading)
{
    if (device.isSequential() || !device.seek(0))
        return Unreadable(WorkbookReasons::notAnArchive());
    if (LooksLikeCompoundFile(device.peek(8))) {
        WorkbookResult result;
        result.status = WorkbookResult::Status::OldFormat;
        return result;
    }
    ZipParts parts(device, qMax<qint64>(fileSize, 1) * MaxInflation);
    parts.setBlockSeed(reading.blockSeed);
    QString reason;
    if (!parts.open(reason))
        return Unreadable(reason);

    QHash<QString, Relationship> packageRelationships;
    if (!ReadRelationships(parts, QStringLiteral(""), packageRelationships, reason))
        return Unreadable(reason);
    const QString workbookName =
        TargetOfType(packageRelationships, u"/officeDocument", QStringLiteral("xl/workbook.xml"));
    if (!parts.has(workbookName))
        return Unreadable(QCoreApplication::translate("Workbook", "it holds no workbook part"));
    QHash<QString, Relationship> relationships;
    if (!ReadRelationships(parts, workbookName, relationships, reason))
        return Unreadable(reason);
    const QString stringsName = TargetOfType(relationships, u"/sharedStrings", QStringLiteral("xl/sharedStrings.xml"));
    const QString stylesName = TargetOfType(relationships, u"/styles", QStringLiteral("xl/styles.xml"));
    // The strings and styles are held: about four times their text.
    const qint64 held = 4 * (parts.declaredSize(stringsName) + parts.declaredSize(stylesName));
    if (held > PhysicalMemory())
        return Unreadable(WorkbookReasons::beyondMemory());

    WorkbookPart workbook;
    if (!ReadWorkbookPart(parts, workbookName, relationships, workbook, reason))
        return Unreadable(reason);
    if (workbook.sheets.isEmpty())
        return Unreadable(QCoreApplication::translate("Workbook", "it lists no sheet"));
    const SheetEntry &first = workbook.sheets.first();
    if (first.part.isEmpty() || !parts.has(first.part))
        return Unreadable(QCoreApplication::translate("Workbook", "its first sheet is missing"));

    // The rows' text, held as lines, is a fraction of the sheet's XML (a
    // quarter for the rows of an export).
    if (held + parts.declaredSize(first.part) / 4 > PhysicalMemory())
        return Unreadable(WorkbookReasons::beyondMemory());

    QList<QByteArray> strings;
    if (parts.has(stringsName) && !ReadSharedStrings(parts, stringsName, strings, reason))
        return Unreadable(reason);
    QList<NumberFormat> styles;
    if (parts.has(stylesName) && !ReadStyles(parts, stylesName, styles, reason))
        return Unreadable(reason);

    bool scanned = false;
    qint64 rowCount = 0;
    if (reading.sheet == SheetReading::Scanner && restart) {
        const qint64 inflated = parts.inflated();
        SheetRows rows(strings, styles, workbook.date1904, sink);
        scanned = ScanSheet(parts, first.part, rows);
        rowCount = rows.rows();
        if (!scanned) {
            // The rows handed out are taken back, and the sheet is read
            // as if it had not been read at all.
            restart();
            parts.setInflated(inflated);
        }
    }
    if (!scanned) {
        SheetRows rows(strings, styles, workbook.date1904, sink);
        bool faulted = false;
        if (!StreamPart(
                parts, first.part,
                [&](QXmlStreamReader &xml) {
                    faulted = !rows.take(xml);
                    return !faulted;
                },
                reason))
            return Unreadable(reason);
        if (faulted)
            return Unreadable(rows.reason());
        rowCount = rows.rows();
    }

    WorkbookResult result;
    result.status = WorkbookResult::Status::Read;
    result.sheetName = first.name;
    result.rows = rowCount;
    result.scanned = scanned;
    for (qsizetype k = 1; k < workbook.sheets.size(); ++k)
        if (HoldsValue(parts, workbook.sheets.at(k).part))
            ++result.otherSheetsWithValues;
    return result;
}
