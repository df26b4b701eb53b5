#include "document/report_builder.h"
#include "document/writers.h"

// A data file holds exactly the rows the engine is given, so one layout
// serves both and a saved file reads back as the same document.
std::string TsvWriter::write(const ToolRules& rules, const Document& document) {
    TableView view = engineInputRows(rules, document);
    const std::span<const RowView> rows = view.rows();
    std::size_t size = 0;
    for (const RowView row : rows) {
        for (const CellView cell : row) size += cell.size() + 1;
        size += 1;
    }
    std::string out;
    out.reserve(size);
    for (const RowView row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out.push_back('\t');
            out.append(row[i]);
        }
        out.append("\r\n");
    }
    return out;
}
