#pragma once
// The document being edited, its report and the one process-wide state.
#include <string>

#include "core/table.h"

enum class ToolKind { Stock = 0, Payments = 1, Plan = 2 };
enum class Language { Russian = 0, Kazakh = 1, English = 2 };

struct Document {
    Table primary;
    Table secondary;
    Cell safetyDays = "3";
    bool operator==(const Document&) const = default;
};

// Table 0 of a document is its primary table, table 1 its secondary table.
inline Table& tableAt(Document& document, int index) {
    return index == 0 ? document.primary : document.secondary;
}
inline const Table& tableAt(const Document& document, int index) {
    return index == 0 ? document.primary : document.secondary;
}

struct Report {
    Table rows;
    Row totals;
    bool operator==(const Report&) const = default;
};

struct AppState {
    ToolKind tool = ToolKind::Stock;
    Language language = Language::Russian;
    Document document;
    Report report;
    bool dirty = false;
    bool sample = true;
    int view = 0;
    std::u16string status;
    std::u16string path;
};

extern AppState appState;
