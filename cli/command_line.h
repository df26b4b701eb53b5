#pragma once
// Runs one ambrel command line and returns its exit status: 0 success, 1 a
// failure the user can fix (the window's localized message), 2 a usage error.
#include <string>
#include <vector>

#include "model/document.h"

struct CommandResult {
    int status = 0;
    std::string out;  // bytes for standard output
    std::string err;  // bytes for standard error
    // The language the command spoke in.
    Language language = Language::English;
};

CommandResult runCommandLine(const std::vector<std::string>& args);

// The message for output that could not be written (a full disk, a closed
// pipe), followed by a line feed.
std::string writeFailureMessage(Language language);
