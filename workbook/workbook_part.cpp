/*
 * Turns an entry name into its inflated bytes, or a refusal that carries the name.
 */
#include "workbook/workbook_part.h"

std::string readPart(Workbook& book, std::string_view name) {
    const ZipEntry* entry = findEntry(book.archive, name);
    if (entry == nullptr) throw WorkbookRefusal{WorkbookProblem::MissingPart, std::string(name)};
    return inflateEntry(book.archive, *entry, book.budget);
}
