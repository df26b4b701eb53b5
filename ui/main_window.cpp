#include "ui/main_window.h"

HWND MainWindow = nullptr;
MainWindowState Window;
