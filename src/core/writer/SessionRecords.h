// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ConversionRun;

// Writes the session held in the event table as the session of GridUnit row
// SessionRow: header line, preamble lines, event items with their end parts
// and comment lines, the end item and " /". Each Start ends at the next
// event of its code (a Stop there is consumed), or at the session's last
// event when no later event has its code. No line is being assembled before
// or after.
// Notes the session's pairing problems in run.PairingProblems: a Start never
// stopped, one whose end lies before it, one that a later Start of its code
// ends, and a Stop that no Start consumed.
void WriteSession(ConversionRun &run);
