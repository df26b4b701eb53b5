#pragma once
// The tables behind the catalogue and the profiles. They share one translation
// unit so that the catalogue is constructed before the profiles.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "text/tool_profiles.h"

// Russian, Kazakh and English, in Language order.
using CatalogueEntry = std::array<std::u16string, 3>;

extern const std::map<std::string, CatalogueEntry, std::less<>> catalogueTable;

// Indexed by tool * 3 + language.
extern const std::array<ToolProfile, 9> profileTable;
