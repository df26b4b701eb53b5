#include "document/loading.h"

#include <utility>

#include "document/report_builder.h"
#include "document/text_encoding.h"
#include "document/tsv_reader.h"
#include "text/text_catalogue.h"

namespace {

RefreshHandler installedRefresh = nullptr;

void refresh(int selectRow) {
    if (installedRefresh != nullptr) installedRefresh(selectRow);
}

std::u16string loadStatus(const std::u16string& filePath, bool isSample) {
    if (isSample) return TextCatalogue::lookup("sample");
    if (filePath.empty()) return TextCatalogue::lookup("local");
    return TextCatalogue::lookup("loaded") + DetailSeparator + fileNameOf(filePath);
}

}  // namespace

void installRefresh(RefreshHandler handler) { installedRefresh = handler; }

// Everything that can fail runs before the first write to appState, and the
// writes themselves are moves that cannot fail.
void loadDocument(std::string_view text, const std::u16string& filePath, bool isSample) {
    Document document = text.empty() ? Document{} : TsvReader::parse(text);
    Report report = buildReport(document);
    std::u16string status = loadStatus(filePath, isSample);
    std::u16string path = filePath;

    appState.document = std::move(document);
    appState.report = std::move(report);
    appState.dirty = false;
    appState.view = 0;
    appState.sample = isSample;
    appState.path = std::move(path);
    appState.status = std::move(status);
    refresh(0);
}

void commitChange(Document edited, int selectRow) {
    Report report = buildReport(edited);
    std::u16string status = TextCatalogue::lookup("changed");

    appState.document = std::move(edited);
    appState.report = std::move(report);
    appState.dirty = true;
    appState.sample = false;
    appState.status = std::move(status);
    refresh(selectRow);
}
