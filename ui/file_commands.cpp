#include "ui/file_commands.h"

// commdlg.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <commdlg.h>
// clang-format on
#include <wchar.h>

#include "codec/text_encoding.h"
#include "document/file_store.h"
#include "document/html_writer.h"
#include "document/imported_file.h"
#include "document/spreadsheet_import.h"
#include "document/text_format.h"
#include "document/tsv_reader.h"
#include "document/user_message.h"
#include "document/writers.h"
#include "statement/statement_text.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/decimal_mark_question.h"
#include "ui/main_window.h"
#include "ui/presentation.h"
#include "ui/statement_commands.h"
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

// A document's TSV file keeps its name; an imported sheet's own name is
// offered with the TSV extension in place of its own.
std::u16string suggestedName(const Session& session, bool forCsv) {
    if (!forCsv && !session.path().empty()) return session.path();
    if (!forCsv && !session.importedFrom().empty()) {
        const std::u16string& sheet = session.importedFrom();
        const std::size_t dot = sheet.rfind(u'.');
        return sheet.substr(0, dot == 0 || dot == std::u16string::npos ? sheet.size() : dot) +
               u".tsv";
    }
    return utf8ToUtf16(toolId(session.tool())) + (forCsv ? u"-report.csv" : u".tsv");
}

// "Label (*.ext)", NUL, "*.ext", NUL for each type, then a NUL.
void addFileType(std::u16string& filter, const std::u16string& label,
                 const std::u16string& patterns) {
    filter += label + u" (" + patterns + u")";
    filter += u'\0';
    filter += patterns;
    filter += u'\0';
}

// The open dialog offers the files a spreadsheet saves after the TSV files,
// and in Payments the bank statements, then every file; export offers the
// report's page after its CSV.
std::u16string fileFilter(const Session& session, bool forSave, bool forCsv,
                          const std::u16string& extension) {
    const Language language = session.language();
    std::u16string filter;
    addFileType(filter, text(language, forCsv ? TextId::CsvType : TextId::DataType),
                u"*." + extension);
    if (!forSave) {
        addFileType(filter, text(language, TextId::SpreadsheetType), u"*.csv;*.txt;*.xlsx;*.ods");
        if (session.rules().bankStatements) {
            addFileType(filter, text(language, TextId::StatementType), u"*.txt");
        }
        addFileType(filter, text(language, TextId::AllFilesType), u"*.*");
    }
    if (forCsv) addFileType(filter, text(language, TextId::HtmlType), u"*.html");
    filter += u'\0';
    return filter;
}

LocalTime LocalNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

}  // namespace

FileChoice chooseFile(const MainWindow& window, bool forSave, bool forCsv) {
    const Language language = window.session.language();
    // The buffer the dialog answers in, holding the suggested name; it ends
    // in a NUL whatever the name's length.
    std::u16string name = forSave ? suggestedName(window.session, forCsv) : std::u16string();
    name.resize(nameBufferUnits, u'\0');
    name.back() = u'\0';
    const std::u16string extension = forCsv ? u"csv" : u"tsv";
    const std::u16string filter = fileFilter(window.session, forSave, forCsv, extension);
    const std::u16string title =
        text(language, forSave ? (forCsv ? TextId::Export : TextId::Save) : TextId::Open);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = window.handle;
    dialog.lpstrFilter = Wide(filter);
    dialog.lpstrFile = reinterpret_cast<wchar_t*>(name.data());
    dialog.nMaxFile = nameBufferUnits;
    dialog.lpstrTitle = Wide(title);
    dialog.Flags = forSave ? saveFlags : openFlags;
    dialog.lpstrDefExt = Wide(extension);

    dialog.nFilterIndex = 1;

    const BOOL chosen = forSave ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (chosen) return {std::u16string(name.data()), dialog.nFilterIndex};
    if (CommDlgExtendedError() != 0) failWith(forSave ? RefusalRule::Write : RefusalRule::Read);
    return {};
}

void openTsv(MainWindow& window) {
    const std::u16string path = chooseFile(window, false, false).path;
    if (!path.empty()) openFile(window, path);
}

std::string readOpenedFile(const std::u16string& path) {
    if (endsWithExtension(path, u".tsv")) return FileStore::readAll(path);
    return readImportedFile(path);
}

void openFile(MainWindow& window, const std::u16string& path) {
    Session& session = window.session;
    const std::string bytes = readOpenedFile(path);
    if (isBankStatement(bytes)) {
        addStatement(window, path, bytes);
        return;
    }
    // A .tsv is the tools' own file and keeps the TSV reader's messages;
    // any other file is a sheet for the importer.
    if (endsWithExtension(path, u".tsv")) {
        session.load(bytes, path, false);
        return;
    }
    // Stock keeps the current safety days when the sheet has none.
    ImportOptions options;
    options.fallbackSafetyDays = session.document().safetyDays;
    const std::u16string name = fileNameOf(path);
    const std::optional<ImportedSheet> imported =
        ReadAskingDecimalMark(window, [&](std::optional<DecimalMark> mark) {
            options.decimalMark = mark;
            return importOpenedFile(session.rules(), {name, bytes}, options);
        });
    if (imported) session.import(std::move(*imported), name);
}

bool saveOrExport(MainWindow& window, bool asCsv) {
    Session& session = window.session;
    if (session.document().primary.empty()) return false;
    const FileChoice choice = chooseFile(window, true, asCsv);
    const std::u16string& path = choice.path;
    if (path.empty()) return false;
    const bool asHtml = asCsv && choice.type == htmlExportType;
    // The dialog appends the selected type's extension to a bare name, so
    // this only refuses names typed with another extension.
    if (!endsWithExtension(path, asHtml ? u".html" : asCsv ? u".csv" : u".tsv")) {
        failWith(RefusalRule::Write);
    }

    const std::string bytes =
        asHtml  ? HtmlWriter::writeMadeAt(session.rules(), session.language(), session.document(),
                                          session.report(), DocumentName(session), LocalNow())
        : asCsv ? CsvWriter::write(session.profile(), session.report())
                : TsvWriter::write(session.rules(), session.document());
    FileStore::saveAtomically(path, bytes);
    if (asCsv) {
        session.noteExported(path);
    } else {
        session.markSaved(path);
        UpdateTitle(window);
    }
    InvalidateRect(window.handle, nullptr, FALSE);
    return true;
}
