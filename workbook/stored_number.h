#pragma once
// A number as workbooks store it, in the XML: "12000", "0.5", "8.4999999999999E4",
// never as the sheet shows it.
#include <optional>
#include <string_view>

std::optional<double> storedNumber(std::string_view text);
