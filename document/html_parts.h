#pragma once
// The pieces the HTML report is made of.
#include <string>
#include <string_view>

#include "core/table.h"
#include "document/window_colors.h"
#include "model/document.h"

// Appends text with every character that could start markup or end an
// attribute value written as a character reference.
void appendEscaped(std::string& out, const std::string& text);

// "#rrggbb".
void appendHexColor(std::string& out, Rgb color);

// The page's style sheet for the tool; it differs only in the printed page's
// orientation.
const std::string& htmlStyle(ToolKind tool);

// The timeline of the plan report as inline SVG, one cell of the window's
// geometry per row: the day numbers for the column's header, and a row's bar.
void appendTimelineDays(std::string& out, const Cell& totalDays);
void appendTimelineRow(std::string& out, const Row& task, const Cell& totalDays);
