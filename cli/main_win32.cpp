#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "codec/text_encoding.h"
#include "core/refusal.h"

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
        } catch (const Refusal&) {
            // Not text after all: the bytes as they are.
        }
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

// An argument as UTF-8. One with an unpaired surrogate, which no strict
// conversion takes, keeps every unit in its own UTF-8 form: it then fails as
// ill-formed where it is used, as an input (with "read") or an output ("write").
std::string argumentBytes(const wchar_t* argument) {
    const std::u16string text(argument, argument + std::wcslen(argument));
    try {
        return utf16ToUtf8(text);
    } catch (const Refusal&) {
        std::string bytes;
        for (const char16_t unit : text) {
            if (unit < 0x80) {
                bytes += static_cast<char>(unit);
            } else if (unit < 0x800) {
                bytes += static_cast<char>(0xC0 | (unit >> 6));
                bytes += static_cast<char>(0x80 | (unit & 0x3F));
            } else {
                bytes += static_cast<char>(0xE0 | (unit >> 12));
                bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                bytes += static_cast<char>(0x80 | (unit & 0x3F));
            }
        }
        return bytes;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argumentBytes(argv[i]));
    const CommandResult result = runCommandLine(args);
    if (!writeAll(stdout, STD_OUTPUT_HANDLE, result.out)) {
        writeAll(stderr, STD_ERROR_HANDLE, writeFailureMessage(result.language));
        return 1;
    }
    writeAll(stderr, STD_ERROR_HANDLE, result.err);
    return result.status;
}
