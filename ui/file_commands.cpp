#include "ui/file_commands.h"

// commdlg.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <commdlg.h>
// clang-format on
#include <wchar.h>

#include <algorithm>
#include <vector>

#include "document/file_store.h"
#include "document/loading.h"
#include "document/spreadsheet_import.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "document/writers.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/decimal_mark_question.h"
#include "ui/main_window.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

namespace {

constexpr DWORD nameBufferUnits = 32768;

// No read-only box, no folder change, no recent-files entry; open needs an
// existing file, save asks before replacing one.
constexpr DWORD openFlags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                            OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_DONTADDTORECENT;
constexpr DWORD saveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                            OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_DONTADDTORECENT;
static_assert(openFlags == 0x208180C && saveFlags == 0x208080E);

std::u16string suggestedName(bool forCsv) {
    if (!forCsv && !appState.path.empty()) return appState.path;
    return utf8ToUtf16(toolId(appState.tool)) + (forCsv ? u"-report.csv" : u".tsv");
}

// "Label (*.ext)", NUL, "*.ext", NUL for each type, then a NUL.
void addFileType(std::u16string& filter, const std::u16string& label,
                 const std::u16string& patterns) {
    filter += label + u" (" + patterns + u")";
    filter += u'\0';
    filter += patterns;
    filter += u'\0';
}

// The open dialog offers the files a spreadsheet saves after the TSV files.
std::u16string fileFilter(bool forSave, bool forCsv, const std::u16string& extension) {
    std::u16string filter;
    addFileType(filter, text(appState.language, forCsv ? TextId::CsvType : TextId::DataType),
                u"*." + extension);
    if (!forSave)
        addFileType(filter, text(appState.language, TextId::SpreadsheetType), u"*.csv;*.txt");
    filter += u'\0';
    return filter;
}

}  // namespace

std::u16string chooseFile(bool forSave, bool forCsv) {
    std::vector<char16_t> name(nameBufferUnits, u'\0');
    if (forSave) {
        const std::u16string suggested = suggestedName(forCsv);
        std::copy_n(suggested.begin(), std::min<std::size_t>(suggested.size(), name.size() - 1),
                    name.begin());
    }
    const std::u16string extension = forCsv ? u"csv" : u"tsv";
    const std::u16string filter = fileFilter(forSave, forCsv, extension);
    const std::u16string title =
        text(appState.language, forSave ? (forCsv ? TextId::Export : TextId::Save) : TextId::Open);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = MainWindow;
    dialog.lpstrFilter = Wide(filter);
    dialog.lpstrFile = reinterpret_cast<wchar_t*>(name.data());
    dialog.nMaxFile = nameBufferUnits;
    dialog.lpstrTitle = Wide(title);
    dialog.Flags = forSave ? saveFlags : openFlags;
    dialog.lpstrDefExt = Wide(extension);

    const BOOL chosen = forSave ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (chosen) return std::u16string(name.data());
    if (CommDlgExtendedError() != 0) failWith(forSave ? TextId::Write : TextId::Read);
    return {};
}

void openTsv() {
    const std::u16string path = chooseFile(false, false);
    if (!path.empty()) openFile(path);
}

void openFile(const std::u16string& path) {
    const std::string bytes = FileStore::readAll(path);
    // A .tsv is the tools' own file and keeps the TSV reader's messages;
    // any other file is a sheet for the importer.
    if (endsWithExtension(path, u".tsv")) {
        loadDocument(bytes, path, false);
        return;
    }
    // Stock keeps the current safety days when the sheet has none.
    ImportOptions options;
    options.fallbackSafetyDays = appState.document.safetyDays;
    const std::u16string name = fileNameOf(path);
    const std::optional<ImportedSheet> imported =
        ReadAskingDecimalMark([&](std::optional<DecimalMark> mark) {
            options.decimalMark = mark;
            return importSheet({name, bytes}, options);
        });
    if (imported) loadImportedDocument(imported->document, name, imported->keptSafetyDays);
}

bool saveOrExport(bool asCsv) {
    if (appState.document.primary.empty()) return false;
    const std::u16string path = chooseFile(true, asCsv);
    if (path.empty()) return false;
    // The dialog appends the extension to a bare name, so this only refuses
    // names typed with another extension.
    if (!endsWithExtension(path, asCsv ? u".csv" : u".tsv")) failWith(TextId::Write);

    const std::string bytes =
        asCsv ? CsvWriter::write(appState.report) : TsvWriter::write(appState.document);
    FileStore::saveAtomically(path, bytes);
    if (!asCsv) {
        appState.path = path;
        appState.dirty = false;
        appState.sample = false;
        UpdateTitle();
    }
    appState.status = text(appState.language, TextId::Saved) + detailSeparator + fileNameOf(path);
    if (!asCsv) markSavedPoint();
    InvalidateRect(MainWindow, nullptr, FALSE);
    return true;
}
