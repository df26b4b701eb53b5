// Where the keyboard focus is at the start and after every kind of modal box
// or dialog: back on the control that had it, so the keys keep working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_steps.h"
#include "text/tool_profiles.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

TEST(Focus, TheInputListHasItAtTheStart) {
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        OpenMainWindow(tool, Language::English);
        EXPECT_EQ(GetFocus(), Shown().Control(InputList)) << static_cast<int>(tool);
    }
}

struct ModalCase {
    const char* name;
    ToolKind tool;
    bool changed;  // unsaved changes, so the replacing commands ask first
    int focused;   // the control that has the focus before the command
    int command;
    std::vector<int> answers;
    std::vector<std::u16string> dialogs;  // cancelled when they open
    int focusedAfter = 0;                 // 0: the control that had it
};

void PrintTo(const ModalCase& c, std::ostream* out) { *out << c.name; }

class FocusAfter : public testing::TestWithParam<ModalCase> {};

TEST_P(FocusAfter, GoesBackToTheControlThatHadIt) {
    const ModalCase& c = GetParam();
    OpenMainWindow(c.tool, Language::English);
    if (c.changed) ShownSession().commit(ShownSession().document(), 0);
    HWND focused = Shown().Control(c.focused);
    SetFocus(focused);
    {
        Responder responder(ShownSession().profile().windowTitle, c.answers, c.dialogs);
        SendCommand(c.command);
        PumpMessages();
        EXPECT_EQ(responder.boxes().size(), c.answers.size());
        EXPECT_EQ(responder.dialogs(), c.dialogs);
    }
    EXPECT_EQ(GetFocus(), c.focusedAfter ? Shown().Control(c.focusedAfter) : focused);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FocusAfter,
    testing::Values(
        ModalCase{
            "DeleteAnsweredNo", ToolKind::Stock, false, InputList, CommandDeleteRow, {IDNO}, {}},
        ModalCase{"Warning", ToolKind::Payments, false, InputList, CommandDeleteRow, {IDOK}, {}},
        ModalCase{
            "CancelledQuestion", ToolKind::Stock, true, InputList, CommandNew, {IDCANCEL}, {}},
        ModalCase{"QuestionOverTheLanguageBox",
                  ToolKind::Plan,
                  true,
                  LanguageBox,
                  CommandExample,
                  {IDCANCEL},
                  {}},
        ModalCase{"CancelledFileDialog",
                  ToolKind::Stock,
                  false,
                  InputList,
                  CommandOpen,
                  {},
                  {u"Open TSV"}},
        ModalCase{"CancelledSaveAfterTheQuestion",
                  ToolKind::Stock,
                  true,
                  InputList,
                  CommandOpen,
                  {IDYES},
                  {u"Save TSV"}},
        ModalCase{"CancelledEditor",
                  ToolKind::Stock,
                  false,
                  InputList,
                  CommandEditRow,
                  {},
                  {u"Edit   \u00B7   Product"}},
        // A button that its command disables cannot keep the focus: the input
        // list takes it, with or without a box in between.
        ModalCase{"ButtonDisabledByItsCommand",
                  ToolKind::Stock,
                  false,
                  CommandExport,
                  CommandNew,
                  {},
                  {},
                  InputList},
        ModalCase{"ButtonDisabledAfterTheQuestion",
                  ToolKind::Payments,
                  true,
                  CommandExport,
                  CommandNew,
                  {IDNO},
                  {},
                  InputList}),
    [](const testing::TestParamInfo<ModalCase>& info) { return info.param.name; });

}  // namespace
