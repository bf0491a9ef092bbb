// STAND-IN, to be removed when core/reading/AnsiCodePage.h is merged.
#include "core/writer/AnsiStandIn.h"

#include <QString>

QByteArray WriterStandIn::EncodeAnsi(QStringView text)
{
    // toLatin1 writes "?" for every character above U+00FF.
    return text.toLatin1();
}
