#pragma once
// The window's colours as GDI takes them.
#include <windows.h>

#include "document/window_colors.h"

constexpr COLORREF ColorRef(Rgb color) { return RGB(color.red, color.green, color.blue); }
