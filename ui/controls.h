#pragma once
// The main window's fonts, child controls, list columns and layout.
#include <string>
#include <vector>

#include "ui/main_window.h"

HFONT CreateUiFont(int size, int weight);
// Everything WM_CREATE builds, ending with the sample document on show.
void CreateMainControls();
HWND CreateTableList(int id);
void SetColumns(HWND list, const std::vector<std::u16string>& headers);
void FitColumns(HWND list, const std::vector<int>& weights);
void Layout();
// Deletes the fonts and the image list, once the window is gone.
void ReleaseControlResources();
