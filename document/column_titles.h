#pragma once
// Column titles as people retype them in a spreadsheet, compared with the
// tool's own.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A title with letter case, spaces, ё/е and a trailing unit after the last
// comma (", ₸", ", шт.") set aside: "Остаток, шт." and "остаток" compare
// equal.
std::u16string comparableTitle(std::u16string_view title);

// How a header row names the columns of a table whose titles, in each of the
// three languages, are given by language.
struct ColumnsByTitle {
    // The table column each header cell names, when every cell names a
    // different one; empty otherwise.
    std::vector<std::size_t> columnOfCell;
    // Else the first cell that names another column than the one at its
    // place, and the column it names.
    std::optional<std::size_t> misplacedCell;
    std::size_t namedColumn = 0;
};

ColumnsByTitle columnsByTitle(const std::vector<std::u16string>& header,
                              const std::vector<std::vector<std::u16string>>& titlesByLanguage);
