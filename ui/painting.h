#pragma once
// Everything the main window draws itself.
#include <string>

#include "ui/main_window.h"

void Paint(HDC dc);
void FillColor(HDC dc, const RECT& rect, COLORREF color);
void FillBox(HDC dc, int x, int y, int width, int height, COLORREF color);
void DrawLabel(HDC dc, const std::u16string& text, int x, int y, int width, int height, HFONT font,
               COLORREF color, UINT extraFormat);
void DrawButton(const DRAWITEMSTRUCT& item);
LRESULT OnListCustomDraw(NMLVCUSTOMDRAW& draw);
