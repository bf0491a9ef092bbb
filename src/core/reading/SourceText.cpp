#include "core/reading/SourceText.h"

SourceText SourceText::fromLines(const QStringList &lines)
{
    SourceText text;
    text.m_lines = lines;
    return text;
}
