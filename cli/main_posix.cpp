/*
 * Runs the command on the arguments after the program name and writes its output before its
 * messages.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

bool writeAll(std::FILE* stream, const std::string& bytes) {
    // Buffered bytes may fail only when flushed, so both results count.
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandResult result = runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!writeAll(stdout, result.out)) {
        writeAll(stderr, writeFailureMessage(result.language));
        return 1;
    }
    writeAll(stderr, result.err);
    return result.status;
}
