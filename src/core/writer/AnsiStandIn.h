#pragma once

// STAND-IN, to be removed when core/reading/AnsiCodePage.h is merged:
// ErxOutput.cpp then calls EncodeAnsi from there instead.

#include <QByteArray>
#include <QStringView>

namespace WriterStandIn {

// The text in the single-byte code page that files without a byte-order mark
// are read in (Latin-1 here, as the loader reads them); characters outside it
// become "?".
QByteArray EncodeAnsi(QStringView text);

} // namespace WriterStandIn
