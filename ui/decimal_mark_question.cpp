/*
 * Asks which decimal mark an ambiguous number uses, in a message box whose Yes and No buttons
 * carry the two readings. MessageBoxW takes no button texts, so a CBT hook on this thread renames
 * them as the box activates and then removes itself. The answer maps back to the mark whose
 * reading the button showed.
 */
#include "ui/decimal_mark_question.h"

#include "codec/text_encoding.h"
#include "document/user_message.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/window_helpers.h"

namespace {

// The names the message box's Yes and No buttons take while it opens.
struct ButtonNames {
    std::u16string yes;
    std::u16string no;
    HHOOK hook = nullptr;
};

// A hook procedure gets no pointer of the caller's, so the names reach it here; null means no
// renaming is due.
thread_local ButtonNames* pendingNames = nullptr;

LRESULT CALLBACK NameButtons(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && pendingNames != nullptr) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDYES, Wide(pendingNames->yes));
        SetDlgItemTextW(box, IDNO, Wide(pendingNames->no));
        UnhookWindowsHookEx(pendingNames->hook);
        pendingNames = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::optional<DecimalMark> AskDecimalMark(const MainWindow& window,
                                          const UnsettledDecimalMark& unsettled) {
    const Session& session = window.session;
    // Yes reads the cell's mark as grouping ("2 000"), No as the decimal mark ("2").
    const NumberReadings& readings = unsettled.readings;
    // The reading without a fraction is the grouping one. For "2,500" the period reading has none,
    // so Yes means Period; for "2.500" it has one, so Yes means Comma.
    const DecimalMark groupingFirst =
        readings.period->fraction.empty() ? DecimalMark::Period : DecimalMark::Comma;
    const DecimalMark decimalSecond =
        groupingFirst == DecimalMark::Period ? DecimalMark::Comma : DecimalMark::Period;
    ButtonNames names{shownReading(readings, groupingFirst), shownReading(readings, decimalSecond)};
    names.hook = SetWindowsHookExW(WH_CBT, NameButtons, nullptr, GetCurrentThreadId());
    pendingNames = &names;
    const std::u16string question =
        refusalPlace(unsettled.refusal, session.tool(), session.language()) + u"\n" +
        format(session.language(), TextId::DecimalMarkQuestion, {utf8ToUtf16(unsettled.shown)});
    const int answer =
        MessageBoxW(window.handle, Wide(question), Wide(session.profile().windowTitle),
                    MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    // Still set when no window was activated, as when the box fails to open; the hook must go
    // before names leaves scope.
    if (pendingNames != nullptr) {
        UnhookWindowsHookEx(names.hook);
        pendingNames = nullptr;
    }
    if (answer == IDYES) return groupingFirst;
    if (answer == IDNO) return decimalSecond;
    return std::nullopt;
}
