/*
 * Moves Unicode text between the program and the system clipboard. Reading and writing both open
 * the clipboard through ClipboardScope, which closes it on every way out. The write fills its
 * memory before it opens the clipboard, so a failed allocation leaves the old content in place.
 */
#include "ui/clipboard.h"

#include <cstring>
#include <new>

#include "document/user_message.h"

namespace {

// Another program may hold the clipboard for a moment: a few short retries.
void OpenClipboardOrFail(HWND owner) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (OpenClipboard(owner)) return;
        Sleep(10);
    }
    failWith(RefusalRule::ClipboardBusy);
}

// When the constructor throws, the destructor does not run, so a clipboard that never opened is
// not closed.
struct ClipboardScope {
    explicit ClipboardScope(HWND owner) { OpenClipboardOrFail(owner); }
    ~ClipboardScope() { CloseClipboard(); }
    ClipboardScope(const ClipboardScope&) = delete;
    ClipboardScope& operator=(const ClipboardScope&) = delete;
};

}  // namespace

bool ClipboardHasText() { return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE; }

std::u16string ClipboardText(const MainWindow& window) {
    if (!ClipboardHasText()) return {};
    ClipboardScope scope(window.handle);
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) return {};
    const auto* units = static_cast<const char16_t*>(GlobalLock(data));
    if (units == nullptr) return {};
    // Declared after scope, so it is destroyed first: the memory is unlocked before the clipboard
    // closes.
    struct LockScope {
        HANDLE data;
        ~LockScope() { GlobalUnlock(data); }
    } lock{data};
    // The text ends at its NUL, which a foreign program may have left out.
    const std::size_t capacity = GlobalSize(data) / sizeof(char16_t);
    std::size_t length = 0;
    while (length < capacity && units[length] != u'\0') ++length;
    return std::u16string(units, length);
}

void PutOnClipboard(const MainWindow& window, const std::u16string& text) {
    // The NUL is counted too: "ab" takes 6 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* target = memory != nullptr ? GlobalLock(memory) : nullptr;
    if (target == nullptr) {
        GlobalFree(memory);
        throw std::bad_alloc();
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    try {
        ClipboardScope scope(window.handle);
        EmptyClipboard();
        // On success the clipboard owns the memory.
        if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) return;
    } catch (...) {
        GlobalFree(memory);
        throw;
    }
    // Reached only when SetClipboardData refused the memory, so it is still ours to free. This
    // stands outside the try, so failWith cannot lead to a second free.
    GlobalFree(memory);
    failWith(RefusalRule::ClipboardBusy);
}
