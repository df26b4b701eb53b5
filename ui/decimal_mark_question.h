#pragma once
// The one question of an import or a paste whose numbers leave the decimal
// mark open.
#include <optional>
#include <type_traits>

#include "document/decimal_mark.h"
#include "ui/main_window.h"

// Shows the cell with buttons named by its two readings ("2 000" / "2") and
// Cancel; the mark of the chosen reading, nothing on Cancel.
std::optional<DecimalMark> AskDecimalMark(const MainWindow& window,
                                          const UnsettledDecimalMark& unsettled);

// read(mark) with no mark, and once more with the mark the user chooses
// when an ambiguous number needs one; nothing when the user cancels.
template <typename Read>
auto ReadAskingDecimalMark(const MainWindow& window, Read read)
    -> std::optional<std::invoke_result_t<Read, std::optional<DecimalMark>>> {
    try {
        return read(std::nullopt);
    } catch (const UnsettledDecimalMark& unsettled) {
        const std::optional<DecimalMark> mark = AskDecimalMark(window, unsettled);
        if (!mark) return std::nullopt;
        return read(mark);
    }
}
