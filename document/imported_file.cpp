/*
 * Reads a file whole or, when it is refused as too large but begins like a workbook, up to one
 * byte past the workbook limit.
 */
#include "document/imported_file.h"

#include "core/refusal.h"
#include "document/file_store.h"
#include "document/text_format.h"
#include "workbook/workbook.h"
#include "workbook/workbook_limits.h"

std::string readImportedFile(const std::u16string& path) {
    constexpr FileStore::ReadFailures told = FileStore::ReadFailures::ByCause;
    try {
        try {
            return FileStore::readAll(path, told);
        } catch (const Refusal& refusal) {
            if (refusal.rule != RefusalRule::FileTooLarge) throw;
            std::string start = FileStore::readStart(path, WorkbookLimits::fileBytes + 1, told);
            if (!looksLikeWorkbook(start)) throw;
            return start;
        }
    } catch (Refusal& refusal) {
        // Being the outer handler, it also names the file in refusals from readStart; catching by
        // reference lets the rethrow carry the source.
        refusal.source =
            RefusalSource{.kind = RefusalSource::Kind::Sheet, .file = fileNameOf(path)};
        throw;
    }
}
