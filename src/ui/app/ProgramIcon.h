#pragma once

#include <QIcon>

// The program's icon, for the windows and the About box.
QIcon TallowickIcon();
