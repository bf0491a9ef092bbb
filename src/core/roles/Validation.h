#pragma once

class Log;
class Progress;
class Prompter;
struct ConversionState;

// The first pass over the chosen export files: loads and checks every file of
// DataFiles, logs one or more lines per file, and rebuilds the session and
// code inventories. True only when DataFiles is not empty and every file is OK.
[[nodiscard]] bool ValidateFiles(ConversionState &state, Log &log, Prompter &prompter, Progress &progress);
