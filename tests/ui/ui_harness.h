#pragma once
// In-process driving of the real main window for the UI tests: creation,
// reading controls back, pixel captures, modal dialogs and message boxes.
// Every test gets a watchdog: a test that hangs in a modal loop ends the
// process with a message instead of blocking the test run.
#include <functional>
#include <string>
#include <vector>

#include "model/document.h"
#include "ui/main_window.h"

namespace ui_test {

// Creates and shows the main window of a new session of the tool in the
// language, with its sample document, at 96 DPI. Any earlier main window is
// destroyed first; a window that cannot be made ends the test process.
HWND OpenMainWindow(ToolKind tool, Language language = Language::Russian);
// Destroys the main window without asking and drops its pending messages.
void CloseMainWindow();
// The open main window's handle (NULL when there is none), its object and
// its session.
HWND MainHandle();
MainWindow& Shown();
Session& ShownSession();
// The resources the harness's windows are made with (a test may change the DPI).
ProgramResources& Program();
// Dispatches everything queued for this thread.
void PumpMessages();
// Resizes the main window so that its client area is width x height pixels.
void SetClientSize(int width, int height);

std::u16string WindowText(HWND window);
std::u16string ControlText(int id);
bool ControlEnabled(int id);
// The control's rectangle in the main window's client area, in 96-DPI units.
RECT ControlRect(int id);

int ListRowCount(int listId);
std::vector<std::u16string> ListColumns(int listId);
std::u16string ListCell(int listId, int row, int column);

// A picture of the client area with every child control printed into place.
class Capture {
  public:
    Capture();  // of the current main window
    // The colour at a point in 96-DPI units (scaled to pixels).
    COLORREF At(int x, int y) const;
    COLORREF AtPixel(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }
    // Writes a 24-bit BMP, for looking at a failing capture.
    void Save(const std::wstring& path) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned> pixels_;  // 0x00RRGGBB, top row first
};

// Calls step on this thread every 20 ms, also inside modal loops (dialogs,
// message boxes), until it returns true or the driver goes out of scope.
class ModalDriver {
  public:
    explicit ModalDriver(std::function<bool()> step);
    ~ModalDriver();
    bool finished() const;
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;
};

// A visible top-level dialog of this thread with that caption, or NULL.
HWND FindDialog(const std::u16string& caption);

struct CaughtBox {
    HWND window = nullptr;  // gone once the box is closed
    std::u16string caption;
    std::u16string text;
    std::vector<int> buttons;            // visible ones among IDOK .. IDNO
    std::vector<std::u16string> labels;  // of those buttons
    int defaultButton = 0;               // the button focused when the box opened
    int answer = 0;                      // the button pressed for it
};

// Catches every message box this thread shows while it exists and answers
// them in turn with the given buttons (IDCANCEL when the list runs out).
class MessageBoxCatcher {
  public:
    explicit MessageBoxCatcher(std::vector<int> answers = {});
    ~MessageBoxCatcher();
    const std::vector<CaughtBox>& boxes() const;
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;
};

}  // namespace ui_test
