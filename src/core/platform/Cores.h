// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cores this process may run on: those the system lets it use where it
// says (a process started with taskset, or in a container given a few
// cores), else every core there is; 0 when the system does not say.
unsigned UsableCores();
