/*
 * Builds the help as one string from the session's language and tool, then shows it in a message
 * box owned by the main window. Key names come from the key table through ShortcutName and labels
 * from the text table, so a changed binding or language appears here without an edit.
 */
#include "ui/help_box.h"

#include "codec/text_encoding.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/key_table.h"
#include "ui/window_helpers.h"

namespace {

struct KeyLine {
    int command;
    TextId label;
};

// The keys a user looks for, each named by its first key in the key table.
constexpr KeyLine keyLines[] = {
    {CommandNew, TextId::New},
    {CommandOpen, TextId::Open},
    {CommandSave, TextId::Save},
    {CommandExport, TextId::Export},
    {CommandAddRow, TextId::MenuAddRow},
    {CommandEditRow, TextId::Edit},
    {CommandDeleteRow, TextId::Delete},
    {CommandCopyInput, TextId::MenuCopy},
    {CommandCopyInputTable, TextId::MenuCopyTable},
    {CommandPaste, TextId::MenuPaste},
    {CommandUndo, TextId::MenuUndo},
    {CommandRedo, TextId::MenuRedo},
};

}  // namespace

std::u16string HelpText(const Session& session) {
    const Language language = session.language();
    std::u16string help =
        session.profile().windowTitle + u"   \u2014   " +
        format(language, TextId::HelpVersion, {utf8ToUtf16(AMBREL_VERSION_TEXT)}) + u"\n\n" +
        text(language, TextId::HelpKeys) + u"\n";
    // ShortcutName takes a command's first row in the key table, so Redo is listed as Ctrl+Y and
    // not as Ctrl+Shift+Z. The tab separates key from label.
    for (const KeyLine& line : keyLines) {
        help += ShortcutName(line.command) + u"\t" + text(language, line.label) + u"\n";
    }
    std::u16string others;
    // The running tool is skipped; the comma goes in only once a title is there, so two titles get
    // one comma between them.
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        if (tool == session.tool()) continue;
        if (!others.empty()) others += u", ";
        others += profileFor(tool, language).windowTitle;
    }
    help += u"\n" + text(language, TextId::Local) + u"\n\n" +
            format(language, TextId::HelpOtherTools, {others});
    return help;
}

void ShowHelp(const MainWindow& window) {
    const Session& session = window.session;
    // The temporary help string lives until this full expression ends, which is after the modal
    // box closes.
    MessageBoxW(window.handle, Wide(HelpText(session)), Wide(session.profile().windowTitle),
                MB_OK | MB_ICONINFORMATION);
}
