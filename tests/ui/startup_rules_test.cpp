// The pure start-up rules: interface scale, window placement, tool string,
// start language and the keys of the key table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "ui/dpi.h"
#include "ui/key_table.h"
#include "ui/main_window.h"
#include "ui/startup.h"

namespace {

// The first three values go in and the last three are expected back, all sizes in pixels. At 96
// dpi the full window is 1120 x 816, so 144 dpi asks for 1680 x 1224.
struct DpiCase {
    int screenDpi, workWidth, workHeight;
    int dpi, width, height;
};

TEST(EffectiveDpi, FollowsScreenUnlessWorkAreaIsTooSmall) {
    // Sizes are rounded to the nearest pixel: at 109 dpi the width is 1120 * 109 / 96 = 1271.7, so
    // 1272, and the height 816 * 109 / 96 = 926.5, so 927.
    const DpiCase cases[] = {
        {96, 1920, 1040, 96, 1120, 816},
        {144, 1920, 1040, 144, 1680, 1040},  // height 1224 lowered to the work area
        {144, 1280, 680, 102, 1190, 680},
        {96, 600, 400, 72, 600, 400},  // fits 60 and 63 raised to 72
        // Enlarged, the whole window width fits: 1280 * 96 / 1120 = 109.7.
        {144, 1280, 984, 109, 1272, 927},
        {192, 1280, 984, 109, 1272, 927},
        {120, 1920, 1040, 120, 1400, 1020},
        {144, 2560, 1400, 144, 1680, 1224},
        {120, 1024, 728, 96, 1024, 728},  // too narrow even at 96: 96's sizes, clipped
        {96, 1366, 728, 96, 1120, 728},
    };
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screenDpi << " dpi, " << c.workWidth << " x " << c.workHeight);
        int dpi = EffectiveDpiFor(c.screenDpi, c.workWidth, c.workHeight);
        EXPECT_EQ(dpi, c.dpi);
        // Takes the dpi just computed, not the expected one, so the two functions are checked as a
        // chain.
        WindowPlacement place = MainWindowPlacement(dpi, RECT{0, 0, c.workWidth, c.workHeight});
        EXPECT_EQ(place.width, c.width);
        EXPECT_EQ(place.height, c.height);
        // The halves are whole numbers: 1272 x 927 in 1280 x 984 gives x = 4 and y = 57 / 2 = 28.
        // A window as large as the work area starts at 0.
        EXPECT_EQ(place.x, (c.workWidth - c.width) / 2);
        EXPECT_EQ(place.y, (c.workHeight - c.height) / 2);
    }
}

TEST(EffectiveDpi, CentresInAnOffsetWorkArea) {
    // A task bar at the left and at the top moves the work area.
    WindowPlacement place = MainWindowPlacement(96, RECT{61, 40, 1981, 1080});
    // Adding both edges keeps the offset in the result: x is 922 / 2 = 461, which leaves 400
    // pixels on either side, and y is 304 / 2 = 152, which leaves 112 above and below.
    EXPECT_EQ(place.x, (61 + 1981 - 1120) / 2);
    EXPECT_EQ(place.y, (40 + 1080 - 816) / 2);
}

TEST(ToolString, OnlyTheFirstCharacterCounts) {
    // "/" is the character just before '0' and "3" the first one past the last tool, so both ends
    // of the range are tested. " 1" shows that leading spaces are not skipped, and the empty
    // string must give no tool.
    const std::pair<std::u16string, std::optional<ToolKind>> cases[] = {
        {u"0", ToolKind::Stock},  {u"1", ToolKind::Payments}, {u"2", ToolKind::Plan},
        {u"01", ToolKind::Stock}, {u"3", std::nullopt},       {u"x", std::nullopt},
        {u"", std::nullopt},      {u"/", std::nullopt},       {u" 1", std::nullopt},
    };
    for (const auto& [text, tool] : cases) {
        EXPECT_EQ(ToolFromString(text), tool) << "string 201 of length " << text.size();
    }
}

TEST(StartLanguage, KazakhOnlyForKazakhElseRussian) {
    EXPECT_EQ(StartLanguage(MAKELANGID(LANG_KAZAK, SUBLANG_DEFAULT)), Language::Kazakh);
    EXPECT_EQ(StartLanguage(MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT)), Language::Russian);
    // The interface has an English language, yet an English system still starts in Russian.
    EXPECT_EQ(StartLanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)), Language::Russian);
}

// KeyCommand returns 0 when a key has no command in the given state, which leaves the key to the
// focused control. Insert and Enter lose their command when Ctrl is held, even in the list.
TEST(Shortcuts, ControlLettersAnywhereListKeysOnlyInTheInputList) {
    struct Case {
        unsigned key;
        bool control, inList;
        int command;
    };
    const Case cases[] = {
        {'N', true, false, CommandNew},
        {'O', true, true, CommandOpen},
        {'S', true, false, CommandSave},
        {'E', true, false, CommandExport},
        {'N', false, true, 0},
        {'X', true, false, 0},
        {VK_INSERT, false, true, CommandAddRow},
        {VK_DELETE, false, true, CommandDeleteRow},
        {VK_RETURN, false, true, CommandEditRow},
        {VK_DELETE, false, false, 0},
        {VK_INSERT, true, true, 0},
        {VK_RETURN, true, true, 0},
    };
    for (const Case& c : cases) {
        // The focus is passed as a control id, with 0 for none of the known controls. Shift stays
        // false here; the next test varies it.
        EXPECT_EQ(KeyCommand(c.key, c.control, false, c.inList ? InputList : 0), c.command)
            << "key " << c.key << (c.control ? " with Ctrl" : "") << (c.inList ? " in list" : "");
    }
}

// Shift matters only where a key has a row with it; the edit keys and the
// menu keys apply where they act.
TEST(Shortcuts, EditAndMenuKeysByFocusAndShift) {
    struct Case {
        unsigned key;
        bool control, shift;
        int focus;
        int command;
    };
    // Ctrl+C picks its command by the focused list and has none in the language box, while undo
    // and redo work at any focus. Ctrl+Shift+N still means New and Shift+Delete still deletes a
    // row, because neither has a meaning of its own with Shift. F10 opens the menu only with
    // Shift, but the menu key does so even with Ctrl.
    const Case cases[] = {
        {'Z', true, false, 0, CommandUndo},
        {'Z', true, true, InputList, CommandRedo},
        {'Y', true, true, LanguageBox, CommandRedo},
        {'Z', false, false, InputList, 0},
        {'C', true, false, InputList, CommandCopyInput},
        {'C', true, false, ReportList, CommandCopyReport},
        {'C', true, true, ReportList, CommandCopyReportTable},
        {'C', true, true, InputList, CommandCopyInputTable},
        {'C', true, false, LanguageBox, 0},
        {'V', true, false, InputList, CommandPaste},
        {'V', true, false, ReportList, 0},
        {'N', true, true, 0, CommandNew},
        {VK_DELETE, false, true, InputList, CommandDeleteRow},
        {VK_APPS, false, false, ReportList, CommandContextMenu},
        {VK_APPS, true, false, InputList, CommandContextMenu},
        {VK_APPS, false, false, LanguageBox, 0},
        {VK_F10, false, true, InputList, CommandContextMenu},
        {VK_F10, false, false, InputList, 0},
    };
    for (const Case& c : cases) {
        // The focus is part of the message because some rows differ in nothing else, such as the
        // three for Ctrl+C.
        EXPECT_EQ(KeyCommand(c.key, c.control, c.shift, c.focus), c.command)
            << "key " << c.key << (c.control ? " with Ctrl" : "") << (c.shift ? " with Shift" : "")
            << " at " << c.focus;
    }
}

// The names the menus show, from the first row of each command.
TEST(Shortcuts, NamesAsMenusShowThem) {
    // Redo also answers to Ctrl+Shift+Z, but the menu shows Ctrl+Y, so the order of rows in the
    // key table matters. A command without a key gives an empty name.
    const std::pair<int, std::u16string_view> names[] = {
        {CommandOpen, u"Ctrl+O"},       {CommandCopyInput, u"Ctrl+C"},
        {CommandCopyReport, u"Ctrl+C"}, {CommandCopyInputTable, u"Ctrl+Shift+C"},
        {CommandPaste, u"Ctrl+V"},      {CommandEditRow, u"Enter"},
        {CommandDeleteRow, u"Del"},     {CommandAddRow, u"Ins"},
        {CommandUndo, u"Ctrl+Z"},       {CommandRedo, u"Ctrl+Y"},
        {CommandSafetyDays, u""},
    };
    for (const auto& [command, name] : names) EXPECT_EQ(ShortcutName(command), name) << command;
}

}  // namespace
