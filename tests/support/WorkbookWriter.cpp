// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorkbookWriter.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>

namespace WorkbookWriter {
namespace {

// Builds small .xlsx packages in memory from a line-based description and reads a ZIP archive back
// into named parts. Workbook runs PartsOf and then Zip. PartsOf walks the description once,
// collecting sheets, switches and literal parts, and then makes the package parts that were not
// given. The lines of a sheet's part pass through SheetXml, which hands its "row:" lines to
// RowXml. A fault in the description comes back as a line-numbered text, a fault in zipping as
// empty bytes.
const QByteArray MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// Turns &, <, > and the double quote into entities, so the result fits both element text and the
// double-quoted attributes built here.
QByteArray Escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Column letters count from 1 and have no zero digit, hence the minus one before both the
// remainder and the division. 28 gives (27 % 26) = 1, "B", then 27 / 26 = 1, "A", so "AB". Zero
// gives an empty name.
QString ColumnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

// "row: a | b" to a row's XML.
QByteArray RowXml(const QString &cells, int row)
{
    QByteArray xml = "<row r=\"" + QByteArray::number(row) + "\">";
    // The separator is a bar with a blank on both sides; a bar without them stays in its cell.
    const QStringList list = cells.split(QStringLiteral(" | "));
    for (int k = 0; k < list.size(); ++k) {
        const QString cell = list.at(k).trimmed();
        // An empty item still uses up its column, because the reference comes from k: "5", nothing
        // and "7" in row 1 become A1 and C1.
        if (cell.isEmpty())
            continue;
        const QByteArray ref = (ColumnName(k + 1) + QString::number(row)).toLatin1();
        // The size test keeps a single quote mark, which both starts and ends with one, out of
        // this branch. Two marks alone give an empty inline string.
        if (cell.startsWith(u'"') && cell.endsWith(u'"') && cell.size() >= 2) {
            xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                Escaped(cell.mid(1, cell.size() - 2)) + "</t></is></c>";
        } else {
            // "45077.5@1" has its mark at 7, so the value is "45077.5" and the attribute s="1";
            // without a mark the cell gets no style attribute.
            const qsizetype at = cell.indexOf(u'@');
            const QString value = at < 0 ? cell : cell.left(at);
            const QByteArray style = at < 0 ? QByteArray() : " s=\"" + cell.mid(at + 1).toLatin1() + "\"";
            xml += "<c r=\"" + ref + "\"" + style + "><v>" + Escaped(value) + "</v></c>";
        }
    }
    return xml + "</row>";
}

QByteArray SheetXml(const QStringList &lines)
{
    QByteArray body;
    int row = 0;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("row:"))) {
            body += RowXml(line.mid(4), ++row) + "\n";
        } else {
            // A literal row element moves the counter too: after r="7" the next "row:" line
            // becomes row 8.
            const QRegularExpressionMatch r = QRegularExpression(QStringLiteral("<row [^>]*r=\"(\\d+)\"")).match(line);
            if (r.hasMatch())
                row = r.captured(1).toInt();
            body += line.toUtf8() + "\n";
        }
    }
    if (body.startsWith("<?xml") || body.startsWith("<worksheet"))
        return body;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"" + MainNs +
        "\" xmlns:r=\"" + RelNs + "\"><sheetData>\n" + body + "</sheetData></worksheet>\n";
}

} // namespace

// `parts` is replaced only once the whole description has been read, so a false return leaves it
// as it was and sets `error`.
bool PartsOf(const QString &description, Parts &parts, QString &error)
{
    struct Sheet
    {
        QString name;
        QString part;
    };
    QList<Sheet> sheets;
    bool date1904 = false;
    QStringList omitted;
    QList<QPair<QString, QStringList>> given;
    // Null until the first "---" line. From then on each line that does not start a new part is
    // content, so "sheet", "omit" and the other directives must come before the first part.
    QStringList *into = nullptr;
    int number = 0;
    for (const QString &line : description.split(u'\n')) {
        ++number;
        if (line.startsWith(QLatin1String("--- "))) {
            given.append({line.mid(4).trimmed(), {}});
            into = &given.last().second;
        } else if (into) {
            into->append(line);
        } else if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        } else if (line.startsWith(QLatin1String("sheet "))) {
            const QStringList words = line.mid(6).trimmed().split(u' ');
            const QString part =
                words.size() > 1 ? words.at(1) : QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets.size() + 1);
            sheets.append({words.at(0), part});
        } else if (line.trimmed() == QLatin1String("date1904")) {
            date1904 = true;
        } else if (line.startsWith(QLatin1String("blanks "))) {
            const QStringList words = line.mid(7).trimmed().split(u' ');
            // The blanks form one line with no break, so the part is exactly that many bytes
            // unless it is a sheet's part. A size that is not a number counts as 0.
            given.append({words.value(0), {QString(words.value(1).toInt(), u' ')}});
        } else if (line.startsWith(QLatin1String("omit "))) {
            omitted.append(line.mid(5).trimmed());
        } else {
            error = QStringLiteral("line %1: %2").arg(number).arg(line);
            return false;
        }
    }
    const auto isGiven = [&given](const QString &name) {
        return std::any_of(given.cbegin(), given.cend(), [&name](const auto &part) { return part.first == name; });
    };
    Parts made;
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/"
                       "vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
                       "ContentType=\"application/xml\"/></Types>\n";
    made.append({QStringLiteral("[Content_Types].xml"), types});
    made.append({QStringLiteral("_rels/.rels"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"" + PackageRelNs +
                     "\"><Relationship Id=\"rId1\" Type=\"" + RelNs +
                     "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>\n"});
    QByteArray workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook xmlns=\"" + MainNs + "\" xmlns:r=\"" + RelNs + "\">";
    if (date1904)
        workbook += "<workbookPr date1904=\"1\"/>";
    workbook += "<sheets>";
    QByteArray rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"" + PackageRelNs + "\">";
    for (int k = 0; k < sheets.size(); ++k) {
        const QByteArray id = "rId" + QByteArray::number(k + 1);
        workbook += "<sheet name=\"" + Escaped(sheets.at(k).name) + "\" sheetId=\"" + QByteArray::number(k + 1) +
            "\" r:id=\"" + id + "\"/>";
        // Targets are relative to the xl folder: "xl/worksheets/sheet1.xml" becomes
        // "worksheets/sheet1.xml". A part outside it gets a leading slash, which counts from the
        // package's root.
        const QString target =
            sheets.at(k).part.startsWith(QLatin1String("xl/")) ? sheets.at(k).part.mid(3) : u'/' + sheets.at(k).part;
        rels += "<Relationship Id=\"" + id + "\" Type=\"" + RelNs + "/worksheet\" Target=\"" + Escaped(target) + "\"/>";
    }
    workbook += "</sheets></workbook>\n";
    if (isGiven(QStringLiteral("xl/sharedStrings.xml")))
        rels += "<Relationship Id=\"rIdS\" Type=\"" + RelNs + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    if (isGiven(QStringLiteral("xl/styles.xml")))
        rels += "<Relationship Id=\"rIdT\" Type=\"" + RelNs + "/styles\" Target=\"styles.xml\"/>";
    rels += "</Relationships>\n";
    made.append({QStringLiteral("xl/workbook.xml"), workbook});
    made.append({QStringLiteral("xl/_rels/workbook.xml.rels"), rels});

    parts.clear();
    // Made parts go first, so the content types lead the archive unless they were given or
    // omitted.
    for (const auto &part : std::as_const(made))
        if (!isGiven(part.first) && !omitted.contains(part.first))
            parts.append(part);
    for (const auto &part : std::as_const(given)) {
        if (omitted.contains(part.first))
            continue;
        const bool sheet =
            std::any_of(sheets.cbegin(), sheets.cend(), [&part](const Sheet &s) { return s.part == part.first; });
        parts.append({part.first, sheet ? SheetXml(part.second) : part.second.join(u'\n').toUtf8()});
    }
    return true;
}

QByteArray Zip(const Parts &parts)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return {};
        for (const auto &part : parts) {
            QuaZipNewInfo info(part.first);
            // The fixed time keeps the moment of the run out of the bytes.
            info.dateTime = QDateTime(QDate(2024, 5, 31), QTime(12, 0));
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, info))
                return {};
            file.write(part.second);
            file.close();
        }
        // Closing writes the archive's central directory, so it has to happen before the buffer's
        // bytes are returned.
        zip.close();
    }
    return buffer.data();
}

// `error` may be null. It is set for a faulty description only; a failure in Zip shows as empty
// bytes alone.
QByteArray Workbook(const QString &description, QString *error)
{
    Parts parts;
    QString fault;
    if (!PartsOf(description, parts, fault)) {
        if (error)
            *error = fault;
        return {};
    }
    return Zip(parts);
}

bool Unzip(const QByteArray &bytes, Parts &parts)
{
    // QBuffer works on a byte array it can point to as non-const, hence the copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    parts.clear();
    // An archive without entries gives true and no parts. A part that cannot be opened ends the
    // loop with false, the earlier ones already in `parts`.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        parts.append({file.getActualFileName(), file.readAll()});
        file.close();
    }
    return true;
}

} // namespace WorkbookWriter
