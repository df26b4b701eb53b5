/*
 * Tells the two formats apart and passes the work to the matching reader. A WorkbookRefusal thrown
 * on the way comes back as a returned value. openWorkbook must come first, because readSheet picks
 * its reader by the format stored in the book.
 */
#include "workbook/workbook.h"

#include "workbook/ods_reader.h"
#include "workbook/xlsx_reader.h"

namespace {

constexpr std::string_view odsMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// An OpenDocument package names its kind in its "mimetype" entry.
bool isOds(Workbook& book) {
    const ZipEntry* mimeType = findEntry(book.archive, "mimetype");
    // The bytes must match exactly; any other mimetype leaves the archive to the test for
    // _rels/.rels.
    return mimeType != nullptr && inflateEntry(book.archive, *mimeType, book.budget) == odsMimeType;
}

}  // namespace

bool looksLikeWorkbook(std::string_view bytes) { return looksLikeZip(bytes); }

WorkbookRead<Workbook> openWorkbook(std::string_view bytes) {
    try {
        Workbook book;
        book.archive = readZipArchive(bytes);
        if (isOds(book)) {
            book.format = WorkbookFormat::Ods;
            openOds(book);
        } else if (findEntry(book.archive, "_rels/.rels") != nullptr) {
            book.format = WorkbookFormat::Xlsx;
            openXlsx(book);
        } else {
            return WorkbookRefusal{WorkbookProblem::NotAWorkbook};
        }
        return book;
    } catch (const WorkbookRefusal& refusal) {
        return refusal;
    }
}

WorkbookRead<Sheet> readSheet(Workbook& book, std::size_t index) {
    // Looked up outside the try: an index past the list throws std::out_of_range, not a refusal.
    const SheetEntry& entry = book.sheets.at(index);
    try {
        return book.format == WorkbookFormat::Ods ? readOdsSheet(book, index)
                                                  : readXlsxSheet(book, index);
    } catch (WorkbookRefusal refusal) {
        refusal.sheet = entry.name;
        return refusal;
    }
}
