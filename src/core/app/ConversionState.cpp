// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"

#include "core/app/ColumnWords.h"
#include "core/app/Text.h"

// Goes through the ColumnWords table, letting WordSlot pick where each default goes, and marks the
// words accepted.
void ConversionState::setDefaultWords()
{
    for (const ColumnWord &word : ColumnWords)
        WordSlot(*this, word) = LowerAscii(QString::fromLatin1(word.defaultText));
    WordsAccepted = true;
}
