// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/SheetScanner.h"

#include <cstring>

namespace {

// The longest construct (a tag, a run of text) carried from one block to the next.
constexpr qsizetype MaxCarried = qsizetype(1) << 20;

// The four white space characters of XML. The library's isspace would also take a vertical tab and
// a form feed.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(char c)
{
    // ASCII only and without the colon, so that a name ends at a colon and startTag can split a
    // prefix from it.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A name without a colon, of ASCII letters, digits, '_', '-' and '.'.
const char *NameEnd(const char *p, const char *end)
{
    // A result equal to p means that there is no name here. A result equal to end means that the
    // name may go on in the next block, so callers test for that first.
    if (p >= end || !IsNameStart(*p))
        return p;
    ++p;
    while (p < end && IsNameChar(*p))
        ++p;
    return p;
}

// Whether a character may stand in the text, literally or by reference.
// Stricter than XML: C0 and C1 controls other than tab, LF and CR, and
// DEL, are left to the plain reader too.
bool IsAllowed(char32_t c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    if (c < 0x7F)
        return true;
    if (c < 0xA0)
        return false;
    if (c < 0xD800)
        return true;
    if (c < 0xE000)
        return false;
    if (c < 0x10000)
        return c != 0xFFFE && c != 0xFFFF;
    return c <= 0x10FFFF;
}

void Append(QChar *&out, char32_t c)
{
    // A character past U+FFFF takes two UTF-16 units. It came from at least four bytes, so the
    // room that decode sets aside is enough.
    if (c < 0x10000) {
        *out++ = QChar(char16_t(c));
    } else {
        *out++ = QChar(QChar::highSurrogate(c));
        *out++ = QChar(QChar::lowSurrogate(c));
    }
}

// The code of one UTF-8 sequence at p (p < end, *p >= 0x80), strictly
// decoded: no overlong forms, no surrogates, nothing past U+10FFFF. 0 when
// the bytes are not such a sequence.
char32_t Utf8At(const char *&p, const char *end)
{
    const auto b0 = uchar(*p);
    int length = 0;
    char32_t code = 0;
    // These bound the second byte only. They narrow after E0 and F0 to refuse overlong forms,
    // after ED to refuse surrogates and after F4 to stay within U+10FFFF. C0 and C1 could begin
    // only overlong forms, so first bytes start at C2.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        code = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        code = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0;
        else if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        code = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        else if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // decode is given complete runs, so a sequence cut short here is an error and not the edge of
    // a block.
    if (end - p < length)
        return 0;
    for (int k = 1; k < length; ++k) {
        const auto b = uchar(p[k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF))
            return 0;
        // Each byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro sign.
        code = (code << 6) | (b & 0x3F);
    }
    p += length;
    return code;
}

// The character a reference at p ('&') stands for; 0 when it is not one
// of the five predefined entities or a character reference to an allowed
// character.
char32_t ReferenceAt(const char *&p, const char *end)
{
    const char *semicolon = p + 1;
    // Gives up after a body of 12 characters, so a stray & does not search the whole run.
    while (semicolon < end && semicolon - p <= 12 && *semicolon != ';')
        ++semicolon;
    if (semicolon >= end || *semicolon != ';')
        return 0;
    const QByteArrayView body(p + 1, semicolon - p - 1);
    char32_t code = 0;
    if (body == "lt") {
        code = '<';
    } else if (body == "gt") {
        code = '>';
    } else if (body == "amp") {
        code = '&';
    } else if (body == "quot") {
        code = '"';
    } else if (body == "apos") {
        code = '\'';
    } else if (body.size() >= 2 && body[0] == '#') {
        // Only a small x marks hexadecimal, as in XML. After a capital X the loop below meets a
        // character that is no decimal digit and refuses the reference.
        const bool hex = body[1] == 'x';
        const qsizetype first = hex ? 2 : 1;
        if (first >= body.size())
            return 0;
        for (qsizetype k = first; k < body.size(); ++k) {
            const char c = body[k];
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return 0;
            code = code * (hex ? 16 : 10) + char32_t(digit);
            // Tested after each digit, so the code cannot overflow. For &#x41; it goes from 4 to 4
            // x 16 + 1 = 65, the letter A.
            if (code > 0x10FFFF)
                return 0;
        }
        if (code == 0 || !IsAllowed(code))
            return 0;
    } else {
        return 0;
    }
    p = semicolon + 1;
    return code;
}

bool Contains(const QList<QByteArray> &list, QByteArrayView item)
{
    for (const QByteArray &entry : list)
        if (entry == item)
            return true;
    return false;
}

const QByteArray XmlNamespace = QByteArrayLiteral("http://www.w3.org/XML/1998/namespace");
const QByteArray XmlnsNamespace = QByteArrayLiteral("http://www.w3.org/2000/xmlns/");

} // namespace

SheetElement SheetElementOf(QStringView name)
{
    if (name == u"c")
        return SheetElement::Cell;
    if (name == u"v")
        return SheetElement::Value;
    if (name == u"row")
        return SheetElement::Row;
    if (name == u"is")
        return SheetElement::InlineString;
    if (name == u"t")
        return SheetElement::Text;
    if (name == u"rPh")
        return SheetElement::Phonetic;
    return SheetElement::Other;
}

namespace {

// Knows the same names as SheetElementOf, but from the bytes of a tag: a name added to one has to
// be added to the other. Branching on the length first leaves few comparisons for each tag.
SheetElement ElementOf(QByteArrayView name)
{
    switch (name.size()) {
    case 1:
        return name[0] == 'c' ? SheetElement::Cell
            : name[0] == 'v'  ? SheetElement::Value
            : name[0] == 't'  ? SheetElement::Text
                              : SheetElement::Other;
    case 2:
        return name == "is" ? SheetElement::InlineString : SheetElement::Other;
    case 3:
        return name == "row" ? SheetElement::Row : name == "rPh" ? SheetElement::Phonetic : SheetElement::Other;
    default:
        return SheetElement::Other;
    }
}

} // namespace

// Writes straight into the storage of `out` and cuts it to length at the end. It expects a
// complete run of text or a complete attribute value, so anything unfinished in it is an error.
// After false, `out` holds leftovers and is not to be used.
bool SheetScanner::decode(const char *p, const char *end, bool attribute, QString &out)
{
    // A UTF-16 unit takes at least one byte, and a reference more.
    out.resize(end - p);
    QChar *const begin = out.data();
    QChar *o = begin;
    while (p < end) {
        const auto c = uchar(*p);
        if (c >= 0x20 && c < 0x7F && c != '&' && c != ']' && c != '<') {
            *o++ = QChar(char16_t(c));
            ++p;
        } else if (c == '\t' || c == '\n') {
            *o++ = QChar(char16_t(attribute ? ' ' : c));
            ++p;
        } else if (c == '\r') {
            // CR LF and a lone CR are one line end.
            ++p;
            if (p < end && *p == '\n')
                ++p;
            *o++ = QChar(char16_t(attribute ? ' ' : '\n'));
        } else if (c == '&') {
            // A tab or line end given by reference goes in as it is, even in an attribute, where a
            // literal one becomes a space. A < or & from a reference is not read as markup again.
            const char32_t code = ReferenceAt(p, end);
            if (code == 0)
                return false;
            Append(o, code);
        } else if (c == ']') {
            // XML forbids this sequence in text; here an attribute value that holds it fails as
            // well.
            if (end - p >= 3 && p[1] == ']' && p[2] == '>')
                return false;
            *o++ = QChar(u']');
            ++p;
        } else if (c >= 0x80) {
            const char32_t code = Utf8At(p, end);
            if (code == 0 || !IsAllowed(code))
                return false;
            Append(o, code);
        } else {
            return false; // '<', a control character, DEL
        }
    }
    out.truncate(o - begin);
    return true;
}

// p stands at "<?xml", and scan has seen the space after it. The closing "?>" has to be found
// before the parts are read, so running out of characters further down is an error and no longer
// Incomplete.
SheetScanner::Scan SheetScanner::declaration(const char *p, const char *end, const char *&next)
{
    const char *close = p;
    while (close + 1 < end && !(close[0] == '?' && close[1] == '>'))
        ++close;
    if (close + 1 >= end)
        return Scan::Incomplete;
    next = close + 2;
    // version="1.0", then encoding="UTF-8" and standalone="yes|no" if at all.
    const char *q = p + 5;
    const char *const last = close;
    static const char *const names[] = {"version", "encoding", "standalone"};
    int seen = 0;
    // q stays behind the last part accepted. An optional name that does not match is passed over,
    // which fixes the order: an encoding after standalone is left unread, and the final test that
    // q has reached the close fails.
    for (int k = 0; k < 3; ++k) {
        const char *r = q;
        while (r < last && IsSpace(*r))
            ++r;
        if (r == q || r >= last)
            break;
        const qsizetype length = qsizetype(std::strlen(names[k]));
        if (last - r < length || std::memcmp(r, names[k], size_t(length)) != 0) {
            if (k == 0)
                return Scan::Failed;
            continue;
        }
        r += length;
        while (r < last && IsSpace(*r))
            ++r;
        if (r >= last || *r != '=')
            return Scan::Failed;
        ++r;
        while (r < last && IsSpace(*r))
            ++r;
        if (r >= last || (*r != '"' && *r != '\''))
            return Scan::Failed;
        const char quote = *r++;
        const char *valueEnd = r;
        while (valueEnd < last && *valueEnd != quote)
            ++valueEnd;
        if (valueEnd >= last)
            return Scan::Failed;
        const QByteArrayView value(r, valueEnd - r);
        if (k == 0 && value != "1.0")
            return Scan::Failed;
        // decode reads the bytes as UTF-8 whatever is declared, so text in another encoding would
        // come out wrong. The case of the name does not matter.
        if (k == 1 && value.toByteArray().toLower() != "utf-8")
            return Scan::Failed;
        if (k == 2 && value != "yes" && value != "no")
            return Scan::Failed;
        seen |= 1 << k;
        q = valueEnd + 1;
    }
    // Catches a declaration with nothing in it, where the loop breaks off before it tests for the
    // version.
    if ((seen & 1) == 0)
        return Scan::Failed;
    while (q < last && IsSpace(*q))
        ++q;
    return q == last ? Scan::Done : Scan::Failed;
}

// Reads and checks the whole tag before it reports it. Until then m_phase and the stack of open
// elements stay as they are, so after Incomplete the same tag can be read again from its '<' with
// more bytes, and a root is still seen as the root.
SheetScanner::Scan SheetScanner::startTag(const char *p, const char *end, const char *&next)
{
    if (m_phase == Phase::AfterRoot)
        return Scan::Failed;
    const bool root = m_phase != Phase::InRoot;
    const char *q = p + 1;
    const char *nameEnd = NameEnd(q, end);
    if (nameEnd >= end)
        return Scan::Incomplete;
    if (nameEnd == q)
        return Scan::Failed;
    const QByteArrayView name(q, nameEnd - q);
    // An element name with a prefix stops at its colon. The loop then finds neither white space
    // nor the end of the tag there, and fails.
    q = nameEnd;
    // The values of earlier tags stay in m_values; these marks alone tell which of them belong to
    // this tag.
    m_attributes.m_present[0] = m_attributes.m_present[1] = m_attributes.m_present[2] = false;
    // The local names of the attributes are kept in m_locals, to find one
    // given twice.
    int count = 0;
    // Looked up only after the loop, as the root may use a prefix ahead of the xmlns attribute
    // that declares it.
    QList<QByteArrayView> prefixes; // of the attributes of the root
    bool empty = false;
    for (;;) {
        const char *spaceEnd = q;
        while (spaceEnd < end && IsSpace(*spaceEnd))
            ++spaceEnd;
        if (spaceEnd >= end)
            return Scan::Incomplete;
        if (*spaceEnd == '>') {
            q = spaceEnd + 1;
            break;
        }
        if (*spaceEnd == '/') {
            if (spaceEnd + 1 >= end)
                return Scan::Incomplete;
            if (spaceEnd[1] != '>')
                return Scan::Failed;
            q = spaceEnd + 2;
            empty = true;
            break;
        }
        if (spaceEnd == q)
            return Scan::Failed; // attributes stand apart
        q = spaceEnd;
        // A name, or a prefix and a name.
        const char *first = NameEnd(q, end);
        if (first >= end)
            return Scan::Incomplete;
        if (first == q)
            return Scan::Failed;
        QByteArrayView prefix;
        QByteArrayView local(q, first - q);
        if (*first == ':') {
            const char *second = NameEnd(first + 1, end);
            if (second >= end)
                return Scan::Incomplete;
            if (second == first + 1)
                return Scan::Failed;
            prefix = local;
            local = QByteArrayView(first + 1, second - first - 1);
            first = second;
        }
        q = first;
        while (q < end && IsSpace(*q))
            ++q;
        if (q >= end)
            return Scan::Incomplete;
        if (*q != '=')
            return Scan::Failed;
        ++q;
        while (q < end && IsSpace(*q))
            ++q;
        if (q >= end)
            return Scan::Incomplete;
        if (*q != '"' && *q != '\'')
            return Scan::Failed;
        const char quote = *q++;
        // Looks for the same quote that opened the value, so a '>' or the other kind of quote may
        // stand inside it.
        const auto *valueEnd = static_cast<const char *>(std::memchr(q, quote, size_t(end - q)));
        if (valueEnd == nullptr)
            return Scan::Incomplete;
        const char *const value = q;
        q = valueEnd + 1;

        // A tag with more attributes than m_locals has places fails. The entries are views into
        // the block, so they serve this tag only and are read no further than count.
        if (count == int(m_locals.size()))
            return Scan::Failed;
        // The names are compared without their prefixes, so x:id beside id fails as well, although
        // XML tells the two apart.
        for (int k = 0; k < count; ++k)
            if (m_locals[size_t(k)] == local)
                return Scan::Failed;
        m_locals[size_t(count++)] = local;
        const bool declares = prefix.isEmpty() ? local == "xmlns" : prefix == "xmlns";
        if (declares) {
            // Only the root declares namespaces.
            if (!root)
                return Scan::Failed;
            // A default namespace is accepted whatever its name. A prefix may be neither xml nor
            // xmlns, and may not stand for an empty name or for one of the two that XML reserves.
            if (!prefix.isEmpty()) {
                const QByteArrayView uri(value, valueEnd - value);
                if (local == "xml" || local == "xmlns" || uri.isEmpty() || uri == XmlNamespace || uri == XmlnsNamespace)
                    return Scan::Failed;
                // Kept beyond this tag, because later elements look up their prefixes here. A root
                // cut by the edge of a block is read again and adds its prefixes twice, which does
                // not change what Contains finds.
                m_rootPrefixes.append(local.toByteArray());
            }
        } else if (!prefix.isEmpty() && prefix != "xml") {
            if (!root && !Contains(m_rootPrefixes, prefix))
                return Scan::Failed;
            if (root)
                prefixes.append(prefix);
        }
        // Only a one-letter name without a prefix can have a slot. The other values are decoded
        // into m_scratch all the same, because a malformed one has to fail the tag.
        int slot = -1;
        if (prefix.isEmpty() && local.size() == 1)
            slot = ScannedAttributes::slot(local[0]);
        QString &decoded = slot >= 0 ? m_attributes.m_values[slot] : m_scratch;
        if (!decode(value, valueEnd, true, decoded))
            return Scan::Failed;
        if (slot >= 0)
            m_attributes.m_present[slot] = true;
    }
    for (QByteArrayView prefix : std::as_const(prefixes))
        if (!Contains(m_rootPrefixes, prefix))
            return Scan::Failed;
    next = q;
    // The tag is complete and checked from here on, so its start is reported once even if it took
    // several blocks to arrive.
    m_phase = Phase::InRoot;
    const SheetElement element = ElementOf(name);
    if (!m_events.start(element, m_attributes))
        return Scan::Failed;
    // An empty element gets both events and never enters the stack. If nothing is open afterwards,
    // it was the root itself.
    if (empty) {
        if (!m_events.end(element))
            return Scan::Failed;
        if (m_openSizes.empty())
            m_phase = Phase::AfterRoot;
    } else {
        // The open names lie end to end in one buffer with their lengths beside it: a row within
        // worksheet gives "worksheetrow" with 9 and 3. endTag compares and cuts off the tail.
        m_openNames.append(name.data(), name.size());
        m_openSizes.push_back(name.size());
    }
    return Scan::Done;
}

SheetScanner::Scan SheetScanner::endTag(const char *p, const char *end, const char *&next)
{
    const char *q = p + 2;
    const char *nameEnd = NameEnd(q, end);
    if (nameEnd >= end)
        return Scan::Incomplete;
    if (m_openSizes.empty())
        return Scan::Failed;
    const QByteArrayView name(q, nameEnd - q);
    const qsizetype open = m_openSizes.back();
    // The lengths are compared first, so memcmp stays within the innermost open name. An empty
    // name fails here too, as every open one has at least one character.
    if (name.size() != open ||
        std::memcmp(m_openNames.constData() + m_openNames.size() - open, name.data(), size_t(open)) != 0)
        return Scan::Failed;
    q = nameEnd;
    while (q < end && IsSpace(*q))
        ++q;
    if (q >= end)
        return Scan::Incomplete;
    if (*q != '>')
        return Scan::Failed;
    // The element is closed only once the '>' has been seen: a tag cut short is read again and
    // must still find its name on the stack. `name` points into the block, so cutting m_openNames
    // does not touch it.
    next = q + 1;
    m_openSizes.pop_back();
    m_openNames.chop(open);
    if (m_openSizes.empty())
        m_phase = Phase::AfterRoot;
    return m_events.end(ElementOf(name)) ? Scan::Done : Scan::Failed;
}

// Takes one tag or run of text after another. `stop` marks the start of the one being read: after
// Incomplete, what lies before it has been handled and must not be scanned again, and the rest has
// to be kept.
SheetScanner::Scan SheetScanner::scan(const char *p, const char *end, const char *&stop)
{
    while (p < end) {
        stop = p;
        if (*p != '<') {
            // Without a '<' the text may go on in the next block. Waiting for it hands over each
            // run in one piece and keeps a UTF-8 sequence or a reference from being cut in two.
            const auto *lt = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
            if (lt == nullptr)
                return Scan::Incomplete;
            if (m_phase == Phase::InRoot) {
                if (!decode(p, lt, false, m_text))
                    return Scan::Failed;
                m_events.characters(m_text);
            } else {
                for (const char *s = p; s < lt; ++s)
                    if (!IsSpace(*s))
                        return Scan::Failed;
                // An XML declaration may only be the very first thing, so white space in front of
                // it rules it out.
                if (m_phase == Phase::Start)
                    m_phase = Phase::BeforeRoot;
            }
            p = lt;
            continue;
        }
        if (end - p < 2)
            return Scan::Incomplete;
        const char *next = nullptr;
        Scan scanned = Scan::Failed;
        if (p[1] == '/') {
            scanned = endTag(p, end, next);
        } else if (p[1] == '?') {
            if (m_phase != Phase::Start)
                return Scan::Failed;
            // Six characters are needed because the one after "<?xml" tells a declaration from a
            // name that only begins alike, such as xml-stylesheet. Other processing instructions
            // fail.
            if (end - p < 6)
                return Scan::Incomplete;
            if (std::memcmp(p, "<?xml", 5) != 0 || !IsSpace(p[5]))
                return Scan::Failed;
            scanned = declaration(p, end, next);
            if (scanned == Scan::Done)
                m_phase = Phase::BeforeRoot;
        } else if (p[1] == '!') {
            // Comments, CDATA sections and document type declarations all begin this way, and each
            // of them makes the scan fail.
            return Scan::Failed;
        } else {
            scanned = startTag(p, end, next);
        }
        if (scanned != Scan::Done)
            return scanned;
        p = next;
    }
    stop = p;
    return Scan::Done;
}

// Example, inside a root: the block `<row><c r=` reports the row and keeps `<c r=`. The next
// block, `"A1">`, is added to it, and the cell's tag is read again from its start.
bool SheetScanner::feed(QByteArrayView block)
{
    if (m_failed)
        return false;
    // With nothing left over, the block is scanned where it lies, and only its unfinished end is
    // copied.
    const bool carried = !m_pending.isEmpty();
    if (carried)
        m_pending.append(block.data(), block.size());
    const char *begin = carried ? m_pending.constData() : block.data();
    const char *end = begin + (carried ? m_pending.size() : block.size());
    const char *stop = end;
    const Scan scanned = scan(begin, end, stop);
    // The limit applies to the unfinished rest, not to the block. It keeps a tag or text that
    // never ends from growing in memory and being read again with each block. A failure is final:
    // later calls return false at once.
    if (scanned == Scan::Failed || end - stop > MaxCarried) {
        m_failed = true;
        return false;
    }
    if (scanned == Scan::Done)
        stop = end;
    if (carried) {
        m_pending.remove(0, stop - begin);
    } else {
        // The block is only a view of the caller's bytes, so the rest is copied to last until the
        // next call.
        m_pending.append(stop, end - stop);
    }
    return true;
}

bool SheetScanner::finish()
{
    if (m_failed || m_phase != Phase::AfterRoot)
        return false;
    // White space after the root has no '<' behind it, so scan reports it as Incomplete and it
    // stays pending. A line break at the end of the document is therefore accepted here, while any
    // other leftover means an unfinished tag or stray text.
    for (char c : std::as_const(m_pending))
        if (!IsSpace(c))
            return false;
    return true;
}
