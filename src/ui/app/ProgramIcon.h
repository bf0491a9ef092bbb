// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon, for the windows and the About box.
QIcon TallowickIcon();
