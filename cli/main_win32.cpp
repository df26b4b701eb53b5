#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/user_language.h"
#include "document/text_encoding.h"
#include "model/document.h"

namespace {

// Redirected output gets the exact bytes; a console gets the text as UTF-16,
// since it would show UTF-8 bytes in its own code page.
bool writeAll(std::FILE* stream, DWORD handleId, const std::string& bytes) {
    if (bytes.empty()) return true;
    HANDLE handle = GetStdHandle(handleId);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        try {
            std::u16string text = utf8ToUtf16(bytes);
            DWORD written = 0;
            return WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written,
                                 nullptr) &&
                   written == text.size();
        } catch (const std::u16string&) {
            // Not text after all: the bytes as they are.
        }
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A conversion failure below is told in the user's language.
    appState.language = userLanguage();
    CommandResult result;
    try {
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i) {
            args.push_back(utf16ToUtf8(std::u16string(argv[i], argv[i] + std::wcslen(argv[i]))));
        }
        result = runCommandLine(args);
    } catch (const std::u16string& message) {
        // An argument that is no valid UTF-16 cannot name a file.
        result = {1, "", utf16ToUtf8(message) + "\n"};
    }
    if (!writeAll(stdout, STD_OUTPUT_HANDLE, result.out)) {
        writeAll(stderr, STD_ERROR_HANDLE, writeFailureMessage());
        return 1;
    }
    writeAll(stderr, STD_ERROR_HANDLE, result.err);
    return result.status;
}
