// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A count as the windows show it: in the user's regional format, with its
// digit grouping ("7,993,220"; "7.993.220" in German). Without regional
// settings (the C locale) it is written as in English. Lines for scripts
// (the log of the command-line tool, the files written) keep plain digits.
QString NumberText(qint64 number);
