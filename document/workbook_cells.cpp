#include "document/workbook_cells.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Formulas leave sums like 84999.99999999999: a value this close to a whole
// number, relative to its size (and to 1 near zero), is that number.
constexpr double wholeTolerance = 1e-9;

std::optional<double> wholeValue(double value) {
    const double whole = std::round(value);
    if (std::abs(value - whole) > wholeTolerance * std::max(1.0, std::abs(whole))) {
        return std::nullopt;
    }
    return whole == 0 ? 0.0 : whole;  // no "-0"
}

// Every digit of a whole double, however large: beyond 2^53 its 53-bit
// mantissa doubled exponent times in base 10^9, which needs none of the
// floating-point formatting code.
Cell digitsOf(double whole) {
    // Below 2^53 every whole double is an exact 64-bit integer.
    if (std::abs(whole) < 0x1p53) return std::to_string(static_cast<std::int64_t>(whole));
    int exponent = 0;
    const double mantissa = std::frexp(std::abs(whole), &exponent);
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int doublings = exponent - 53;
    for (; doublings < 0; ++doublings) bits >>= 1;  // whole: the bits shifted out are zeros
    std::vector<std::uint32_t> limbs{static_cast<std::uint32_t>(bits % 1000000000),
                                     static_cast<std::uint32_t>(bits / 1000000000 % 1000000000),
                                     static_cast<std::uint32_t>(bits / 1000000000000000000)};
    for (; doublings > 0; --doublings) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint32_t doubled = limb * 2 + carry;
            carry = doubled >= 1000000000;
            limb = doubled - carry * 1000000000;
        }
        if (carry) limbs.push_back(carry);
    }
    while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
    Cell digits = whole < 0 ? "-" : "";
    digits += std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    return digits;
}

std::optional<CellRefusal> refusalOfKind(const WorkbookCell& cell) {
    switch (cell.kind) {
        case CellKind::Boolean:
            return CellRefusal{RefusalRule::ImportBoolean};
        case CellKind::Error:
            return CellRefusal{RefusalRule::ImportErrorValue, std::string(cell.text)};
        case CellKind::FormulaWithoutValue:
            return CellRefusal{RefusalRule::ImportFormula};
        default:
            return std::nullopt;
    }
}

}  // namespace

CellReading numberColumnCell(const WorkbookCell& cell) {
    if (std::optional<CellRefusal> refusal = refusalOfKind(cell)) return *refusal;
    if (cell.kind == CellKind::Date) return CellRefusal{RefusalRule::ImportDate};
    const std::optional<double> whole = wholeValue(cell.number);
    if (!whole) return CellRefusal{RefusalRule::ImportFraction};
    return digitsOf(*whole);
}

CellReading textColumnCell(const WorkbookCell& cell) {
    if (std::optional<CellRefusal> refusal = refusalOfKind(cell)) return *refusal;
    const std::optional<double> whole =
        cell.kind == CellKind::Number ? wholeValue(cell.number) : std::nullopt;
    if (!whole) return CellRefusal{RefusalRule::ImportNotText};
    Cell digits = digitsOf(*whole);
    if (*whole >= 0 && digits.size() < cell.zeroPadding) {
        digits.insert(0, cell.zeroPadding - digits.size(), '0');
    }
    return digits;
}

std::string placeholderText(const WorkbookCell& cell) {
    switch (cell.kind) {
        case CellKind::Number:
            return digitsOf(std::round(cell.number));
        default:
            return "=";
    }
}
