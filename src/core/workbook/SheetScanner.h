// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

// The elements of a sheet that its rows are made of; every other one is Other.
enum class SheetElement { Row, Cell, Value, InlineString, Text, Phonetic, Other };

SheetElement SheetElementOf(QStringView name);

// The attributes r, s and t of the element in hand, as the scanner found them.
class ScannedAttributes
{
public:
    // The value of the unprefixed attribute `name` (r, s or t); `present`
    // says whether the element has it.
    QStringView value(char name, bool &present) const
    {
        const int k = slot(name);
        present = k >= 0 && m_present[k];
        return present ? QStringView(m_values[k]) : QStringView();
    }

private:
    friend class SheetScanner;
    static int slot(char name) { return name == 'r' ? 0 : name == 's' ? 1 : name == 't' ? 2 : -1; }
    bool m_present[3] = {false, false, false};
    QString m_values[3];
};

// What the scanner hands on: the same events a QXmlStreamReader would give
// for the sheet, reduced to what its rows need.
class SheetEvents
{
public:
    virtual ~SheetEvents() = default;
    SheetEvents() = default;
    SheetEvents(const SheetEvents &) = delete;
    SheetEvents &operator=(const SheetEvents &) = delete;
    // False stops the scan (a fault of the rows).
    virtual bool start(SheetElement element, const ScannedAttributes &attributes) = 0;
    virtual bool end(SheetElement element) = 0;
    virtual void characters(QStringView text) = 0;
};

// A scanner of a sheet's XML bytes as they are inflated, faster than
// QXmlStreamReader for the plain XML a sheet is written in. It reads only a
// strict part of XML: UTF-8 without a byte order mark, an XML declaration
// of version 1.0 (in UTF-8) at most, elements without a prefix, attributes
// whose prefixes the root declares, character data with the predefined
// entities and character references. Anything else (a comment, CDATA, a
// processing instruction, a DOCTYPE, a byte that is not UTF-8 or a
// character that is not allowed, a syntax error, a construct longer than
// it carries from block to block) makes it give up: then the sheet must be
// read again by QXmlStreamReader, which decides.
class SheetScanner
{
public:
    explicit SheetScanner(SheetEvents &events)
        : m_events(events)
    {
    }

    // Takes the next block; false once the scanner has given up or the
    // events stopped it.
    bool feed(QByteArrayView block);
    // Whether the bytes fed make a whole document that the scanner read.
    bool finish();

private:
    enum class Scan { Done, Incomplete, Failed };
    enum class Phase { Start, BeforeRoot, InRoot, AfterRoot };
    // Scans [p, end); `stop` is where an incomplete construct begins.
    Scan scan(const char *p, const char *end, const char *&stop);
    Scan declaration(const char *p, const char *end, const char *&next);
    Scan startTag(const char *p, const char *end, const char *&next);
    Scan endTag(const char *p, const char *end, const char *&next);
    // Decodes [p, end) into `out`: character data, or an attribute's
    // value (its white space normalised).
    static bool decode(const char *p, const char *end, bool attribute, QString &out);

    SheetEvents &m_events;
    Phase m_phase = Phase::Start;
    bool m_failed = false;
    QByteArray m_pending;               // the start of a construct the next block completes
    QByteArray m_openNames;             // the names of the open elements, one after another
    std::vector<qsizetype> m_openSizes; // their lengths
    QList<QByteArray> m_rootPrefixes;
    ScannedAttributes m_attributes;
    std::array<QByteArrayView, 16> m_locals; // of the attributes of the tag in hand
    QString m_text;
    QString m_scratch;
};
