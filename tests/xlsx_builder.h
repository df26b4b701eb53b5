#pragma once
// Small xlsx books made in the tests: sheets of given sheet data, and shared
// strings when a case needs them.
#include <string>
#include <string_view>
#include <vector>

#include "zip_builder.h"

struct XlsxSheet {
    std::string name;
    std::string sheetData;  // the <row> elements
    bool hidden = false;
};

namespace xlsx_builder {

inline constexpr std::string_view mainNamespace =
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

inline std::string relationship(const std::string& id, const std::string& type,
                                const std::string& target) {
    return "<Relationship Id=\"" + id +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type +
           "\" Target=\"" + target + "\"/>";
}

}  // namespace xlsx_builder

// The parts of a book of the sheets, in the order the list gives.
inline std::vector<ZipPart> xlsxBookParts(const std::vector<XlsxSheet>& sheets,
                                          const std::string& strings = "") {
    using namespace xlsx_builder;
    std::string workbook = "<workbook " + std::string(mainNamespace) + "><sheets>";
    std::string links = "<Relationships>";
    std::vector<ZipPart> sheetParts;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string id = "rId" + std::to_string(i + 1);
        const std::string part = "worksheets/sheet" + std::to_string(i + 1) + ".xml";
        workbook += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + std::to_string(i + 1) +
                    "\" r:id=\"" + id + "\"" + (sheets[i].hidden ? " state=\"hidden\"" : "") + "/>";
        links += relationship(id, "worksheet", part);
        sheetParts.push_back({"xl/" + part, "<worksheet " + std::string(mainNamespace) +
                                                "><sheetData>" + sheets[i].sheetData +
                                                "</sheetData></worksheet>"});
    }
    if (!strings.empty()) links += relationship("rIdS", "sharedStrings", "/xl/sharedStrings.xml");
    std::vector<ZipPart> parts = {
        {"_rels/.rels", "<Relationships>" +
                            relationship("rId1", "officeDocument", "xl/workbook.xml") +
                            "</Relationships>"},
        {"xl/workbook.xml", workbook + "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", links + "</Relationships>"},
    };
    parts.insert(parts.end(), sheetParts.begin(), sheetParts.end());
    if (!strings.empty()) parts.push_back({"xl/sharedStrings.xml", "<sst>" + strings + "</sst>"});
    return parts;
}

// A one-sheet book "Sheet".
inline std::vector<ZipPart> xlsxParts(const std::string& sheetData,
                                      const std::string& strings = "") {
    return xlsxBookParts({{"Sheet", sheetData}}, strings);
}

inline std::string xlsx(const std::string& sheetData, const std::string& strings = "") {
    return makeZip(xlsxParts(sheetData, strings));
}

// A row of cells from A on: "s:text" an inline string, "n:12.5" a number,
// "" no cell, anything else what follows the cell's reference (attributes,
// ">" and its children).
inline std::string xlsxRow(std::size_t number, const std::vector<std::string>& cells) {
    std::string row = "<row r=\"" + std::to_string(number) + "\">";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) continue;
        row +=
            "<c r=\"" + std::string(1, static_cast<char>('A' + i)) + std::to_string(number) + "\"";
        if (cells[i].starts_with("s:")) {
            row += " t=\"inlineStr\"><is><t>" + cells[i].substr(2) + "</t></is></c>";
        } else if (cells[i].starts_with("n:")) {
            row += "><v>" + cells[i].substr(2) + "</v></c>";
        } else {
            row += cells[i] + "</c>";
        }
    }
    return row + "</row>";
}
