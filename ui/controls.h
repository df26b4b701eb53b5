#pragma once
// The main window's fonts, child controls, list columns and layout.
#include <string>
#include <vector>

#include "ui/main_window.h"

HFONT CreateUiFont(const MainWindow& window, int size, int weight);
// Everything WM_CREATE builds, ending with the sample document on show.
void CreateMainControls(MainWindow& window);
HWND CreateTableList(const MainWindow& window, int id);
void SetColumns(const MainWindow& window, HWND list, const std::vector<std::u16string>& headers);
void FitColumns(const MainWindow& window, HWND list, const std::vector<int>& weights);
void Layout(MainWindow& window);
