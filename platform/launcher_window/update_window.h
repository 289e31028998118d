#pragma once

#include <memory>
#include <string>

// The launcher's small native window over Xlib (the launcher links no Qt):
// one line of text, a progress bar and optionally one button, always on top,
// never taking the focus. A window property named by the caller marks it, so
// another launcher of the same installation can find it; _NET_WM_PID names
// its process. Use from one thread only: the thread that created it.

namespace platform {

struct UpdateWindowLayout {
    std::string windowClass;    // WM_CLASS class name
    std::string title;          // UTF-8
    std::string label;          // the first text of the line
    std::string buttonText;     // empty: no button
    std::string markerName;     // empty: no marker property
    int width = 420;
    int height = 142;
};

class UpdateWindow
{
public:
    // The shown window, or nullptr without a display or when it cannot be made.
    static std::unique_ptr<UpdateWindow> Create(const UpdateWindowLayout &layout);
    ~UpdateWindow();
    UpdateWindow(const UpdateWindow &) = delete;
    UpdateWindow &operator=(const UpdateWindow &) = delete;

    void SetLabel(const std::string &text);
    void SetProgress(unsigned percent);   // 0 to 100
    void SetButtonEnabled(bool enabled);
    // Handles every waiting event without blocking. True when, since the last
    // call, the user pressed the enabled button or asked to close the window
    // (the window stays: only its owner closes it).
    bool DispatchEvents();

    struct Native;

private:
    explicit UpdateWindow(std::unique_ptr<Native> native);
    void Redraw();

    std::unique_ptr<Native> m_native;
};

} // namespace platform
