// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/Utf8Check.h"

#include "core/kernels/Ascii.h"

// Decodes as a state machine whose state, the continuation bytes still owed and the range allowed
// for the next one, lives in the members, so a character may be split between two calls. Blocks
// must therefore come in stream order, and after one bad byte later calls return at once.
void Utf8Check::feed(QByteArrayView bytes)
{
    if (!m_valid)
        return;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        if (m_needed == 0) {
            // Plain ASCII, many bytes at a time.
            p = reinterpret_cast<const unsigned char *>(
                kernels::FirstBeyondAscii(reinterpret_cast<const char *>(p), reinterpret_cast<const char *>(end)));
            if (p == end)
                break;
            const unsigned char lead = *p++;
            if (lead < 0x80)
                continue;
            // Set on the lead byte alone, so it can be true for a sequence that then proves
            // malformed or cut short.
            m_multiByte = true;
            m_low = 0x80;
            m_high = 0xBF;
            // C0 and C1 could begin only overlong forms, so they fail below, as stray continuation
            // bytes do.
            if (lead >= 0xC2 && lead <= 0xDF) {
                m_needed = 1;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                m_needed = 2;
                if (lead == 0xE0)
                    m_low = 0xA0; // no overlong forms
                else if (lead == 0xED)
                    m_high = 0x9F; // no surrogates
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                m_needed = 3;
                if (lead == 0xF0)
                    m_low = 0x90;
                else if (lead == 0xF4)
                    m_high = 0x8F; // nothing above U+10FFFF
            } else {
                m_valid = false;
                return;
            }
        } else {
            const unsigned char next = *p++;
            if (next < m_low || next > m_high) {
                m_valid = false;
                return;
            }
            // Only the second byte's range is ever narrowed: in E0 A0 80 (U+0800) the last byte
            // would fail if the low bound stayed at A0.
            m_low = 0x80;
            m_high = 0xBF;
            --m_needed;
        }
    }
}
