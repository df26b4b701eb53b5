#pragma once
// Everything the main window draws itself, in its palette.
#include <string>

#include "document/window_colors.h"
#include "ui/main_window.h"

void Paint(const MainWindow& window, HDC dc);

// A painted box in 96-DPI units.
struct Box {
    int x, y, width, height;
};
// Where the header's hint and card k of n sit at the client width W.
Box HeaderHintBox(int W);
Box CardBox(int k, int n, int W);
// Whether the status line shows the text whole, without an ellipsis, in its
// font and at the window's present width.
bool StatusShowsWhole(const MainWindow& window, const std::u16string& text);
// What card k shows: its total, or a dash while the table is empty.
std::u16string CardValue(const MainWindow& window, int k);
// Plan's legend: the bars' colours, or their shapes when the palette tells
// them apart by shape.
std::u16string TimelineLegend(Language language, const Palette& palette);
// The plan report row's timeline track, in the list's client pixels.
RECT TimelineTrack(const MainWindow& window, HWND list, int row);
void FillColor(HDC dc, const RECT& rect, Rgb color);
void FillBox(const MainWindow& window, HDC dc, int x, int y, int width, int height, Rgb color);
void DrawLabel(const MainWindow& window, HDC dc, const std::u16string& text, int x, int y,
               int width, int height, HFONT font, Rgb color, UINT extraFormat);
void DrawButton(const MainWindow& window, const DRAWITEMSTRUCT& item);
LRESULT OnListCustomDraw(const MainWindow& window, NMLVCUSTOMDRAW& draw);
