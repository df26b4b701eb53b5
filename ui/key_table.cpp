#include "ui/key_table.h"

#include <string_view>

#include "ui/main_window.h"

namespace {

enum class Held : unsigned char { No, Yes, Either };
enum class KeyPlace : unsigned char { Anywhere, InputList, ReportList, Lists };

struct KeyBinding {
    unsigned key;  // virtual-key code, so letters work under any keyboard layout
    Held control;
    Held shift;
    int command;
    KeyPlace place;
};

// A new key is one row here. The first row that matches wins, so a key with
// Shift held goes before the same key with Shift either way; a command's
// first row names its key in the menus.
constexpr KeyBinding keyTable[] = {
    {'N', Held::Yes, Held::Either, CommandNew, KeyPlace::Anywhere},
    {'O', Held::Yes, Held::Either, CommandOpen, KeyPlace::Anywhere},
    {'S', Held::Yes, Held::Either, CommandSave, KeyPlace::Anywhere},
    {'E', Held::Yes, Held::Either, CommandExport, KeyPlace::Anywhere},
    {VK_INSERT, Held::No, Held::Either, CommandAddRow, KeyPlace::InputList},
    {VK_DELETE, Held::No, Held::Either, CommandDeleteRow, KeyPlace::InputList},
    {VK_RETURN, Held::No, Held::Either, CommandEditRow, KeyPlace::InputList},
    {'C', Held::Yes, Held::Yes, CommandCopyInputTable, KeyPlace::InputList},
    {'C', Held::Yes, Held::Yes, CommandCopyReportTable, KeyPlace::ReportList},
    {'C', Held::Yes, Held::Either, CommandCopyInput, KeyPlace::InputList},
    {'C', Held::Yes, Held::Either, CommandCopyReport, KeyPlace::ReportList},
    {'V', Held::Yes, Held::Either, CommandPaste, KeyPlace::InputList},
    {'Z', Held::Yes, Held::No, CommandUndo, KeyPlace::Anywhere},
    {'Y', Held::Yes, Held::Either, CommandRedo, KeyPlace::Anywhere},
    {'Z', Held::Yes, Held::Yes, CommandRedo, KeyPlace::Anywhere},
    {VK_F1, Held::No, Held::Either, CommandHelp, KeyPlace::Anywhere},
    // The menu key, and Shift+F10, open the focused list's context menu.
    {VK_APPS, Held::Either, Held::Either, CommandContextMenu, KeyPlace::Lists},
    {VK_F10, Held::Either, Held::Yes, CommandContextMenu, KeyPlace::Lists},
};

bool Matches(Held rule, bool held) { return rule == Held::Either || (rule == Held::Yes) == held; }

bool AppliesIn(KeyPlace place, int focusId) {
    switch (place) {
        case KeyPlace::Anywhere:
            return true;
        case KeyPlace::InputList:
            return focusId == InputList;
        case KeyPlace::ReportList:
            return focusId == ReportList;
        case KeyPlace::Lists:
            return focusId == InputList || focusId == ReportList;
    }
    return false;
}

// Letters, digits and function keys by their face, the others as menus
// abbreviate them.
std::u16string KeyName(unsigned key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
        return std::u16string(1, static_cast<char16_t>(key));
    }
    if (key >= VK_F1 && key <= VK_F24) {
        const unsigned number = key - VK_F1 + 1;
        std::u16string name = u"F";
        if (number >= 10) name += static_cast<char16_t>(u'0' + number / 10);
        return name + static_cast<char16_t>(u'0' + number % 10);
    }
    struct Named {
        unsigned key;
        std::u16string_view name;
    };
    static constexpr Named named[] = {
        {VK_RETURN, u"Enter"}, {VK_DELETE, u"Del"}, {VK_INSERT, u"Ins"}};
    for (const Named& entry : named) {
        if (entry.key == key) return std::u16string(entry.name);
    }
    return {};
}

}  // namespace

int KeyCommand(unsigned virtualKey, bool controlHeld, bool shiftHeld, int focusId) {
    for (const KeyBinding& binding : keyTable) {
        if (binding.key == virtualKey && Matches(binding.control, controlHeld) &&
            Matches(binding.shift, shiftHeld) && AppliesIn(binding.place, focusId)) {
            return binding.command;
        }
    }
    return 0;
}

std::u16string ShortcutName(int command) {
    for (const KeyBinding& binding : keyTable) {
        if (binding.command != command) continue;
        std::u16string name;
        if (binding.control == Held::Yes) name += u"Ctrl+";
        if (binding.shift == Held::Yes) name += u"Shift+";
        return name + KeyName(binding.key);
    }
    return {};
}
