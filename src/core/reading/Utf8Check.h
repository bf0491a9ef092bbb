// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

// Checks, block by block, whether a byte stream is well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF), and whether it
// holds any character beyond ASCII.
class Utf8Check
{
public:
    void feed(QByteArrayView bytes);
    // True when every byte so far was well-formed and no sequence is left open.
    bool isValidAtEnd() const { return m_valid && m_needed == 0; }
    bool sawMultiByte() const { return m_multiByte; }

private:
    bool m_valid = true;
    bool m_multiByte = false;
    int m_needed = 0;           // continuation bytes still expected
    unsigned char m_low = 0x80; // the range of the next continuation byte
    unsigned char m_high = 0xBF;
};
