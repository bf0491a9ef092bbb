#pragma once

class Log;
class Progress;
class Prompter;
struct ConversionState;

// Whether the user is asked before a UTF-16 character above U+00FF is
// dropped (Never: for callers that cannot ask). Either way a file's count of
// dropped characters is logged right after loading it.
enum class ValidationQuestions { Ask, Never };

// The first pass over the chosen export files: loads and checks every file of
// DataFiles, logs one or more lines per file, and rebuilds the session and
// code inventories. True only when DataFiles is not empty and every file is OK.
// When `progress` says the user cancelled, the check stops with the line
// "*** The check was stopped." (the file in hand gets no verdict) and false.
[[nodiscard]] bool ValidateFiles(ConversionState &state, Log &log, Prompter &prompter, Progress &progress,
                                 ValidationQuestions questions = ValidationQuestions::Ask);
