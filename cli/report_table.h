#pragma once
// The report as an aligned plain-text table for a terminal, digits grouped as
// the window groups them in the current language.
#include <string>

#include "model/document.h"

std::string formatReportTable(const Report& report);
