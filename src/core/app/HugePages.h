#pragma once

#include <QByteArray>

// Makes room for `capacity` bytes in `bytes`, keeping its contents. A large
// buffer, filled from end to end, then asks for huge pages: they spare it
// the thousands of page faults (each a trip into the kernel) that small
// pages would cost.
void ReserveLargeBuffer(QByteArray &bytes, qsizetype capacity);
