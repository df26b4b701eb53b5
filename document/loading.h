#pragma once
// The two ways a document enters the state: both build the report first and
// change nothing when that fails.
#include <string>
#include <string_view>

#include "model/document.h"

void loadDocument(std::string_view text, const std::u16string& filePath, bool isSample);
void commitChange(Document edited, int selectRow);

// The window installs its Refresh here; without a window nothing is called.
using RefreshHandler = void (*)(int selectRow);
void installRefresh(RefreshHandler handler);
