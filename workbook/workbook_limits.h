#pragma once
// How much of a workbook from outside is read before it is refused: far
// beyond any list the tools take, small enough that time and memory stay
// bounded whatever the archive declares.
#include <cstddef>

namespace WorkbookLimits {
inline constexpr std::size_t fileBytes = 16u << 20;
inline constexpr std::size_t entries = 10000;
inline constexpr std::size_t partBytes = 32u << 20;
inline constexpr std::size_t bookBytes = 64u << 20;
// The cells of one sheet as read, text included: shared strings and
// repeated cells cost again each time they are used, each cell as one
// that holds its own text.
inline constexpr std::size_t sheetBytes = 64u << 20;
inline constexpr std::size_t cellBytes = 64;
// The sheet's own size.
inline constexpr std::size_t rows = 1u << 20;
inline constexpr std::size_t columns = 1u << 14;
// XML element nesting and the elements plus attributes of one part.
inline constexpr std::size_t xmlDepth = 64;
inline constexpr std::size_t xmlNodes = 1000000;
}  // namespace WorkbookLimits
