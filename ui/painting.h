#pragma once
// Everything the main window draws itself.
#include <string>

#include "document/window_colors.h"
#include "ui/main_window.h"

void Paint(HDC dc);
void FillColor(HDC dc, const RECT& rect, Rgb color);
void FillBox(HDC dc, int x, int y, int width, int height, Rgb color);
void DrawLabel(HDC dc, const std::u16string& text, int x, int y, int width, int height, HFONT font,
               Rgb color, UINT extraFormat);
void DrawButton(const DRAWITEMSTRUCT& item);
LRESULT OnListCustomDraw(NMLVCUSTOMDRAW& draw);
