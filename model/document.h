#pragma once
// The tool and language, the document being edited and its report.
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
