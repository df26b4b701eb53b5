/*
 * Frees the window's image list and fonts, forwards session changes to Refresh, and recovers the
 * object from its window handle.
 */
#include "ui/main_window.h"

#include "ui/presentation.h"

MainWindow::~MainWindow() {
    ImageList_Destroy(listImages);
    for (HFONT font : {bodyFont, strongFont, smallFont, titleFont, figureFont}) DeleteObject(font);
}

void MainWindow::refresh(int selectRow) { Refresh(*this, selectRow); }

MainWindow* MainWindowOf(HWND window) {
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
