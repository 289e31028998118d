#include "platform/launcher_window/update_window.h"

#include "platform/launcher_window/x_text.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace platform {

struct UpdateWindow::Native {
    Display *display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    std::unique_ptr<x11::TextPainter> text;
    Atom deleteWindow = 0;
    Atom marker = 0;
    std::string label;
    std::string buttonText;
    unsigned percent = 0;
    bool buttonEnabled = false;
    int width = 0;
    unsigned long face = 0, ink = 0, grey = 0, bar = 0, white = 0;

    ~Native()
    {
        if (!display)
            return;
        if (window) {
            if (marker)
                XDeleteProperty(display, window, marker);
            XDestroyWindow(display, window);
        }
        text.reset();
        if (gc)
            XFreeGC(display, gc);
        XCloseDisplay(display);
    }
};

namespace {

// Client-area layout of the window, in pixels.
constexpr int kLabelX = 20, kLabelY = 16, kLabelW = 376, kLabelH = 26;
constexpr int kBarX = 20, kBarY = 54, kBarW = 376, kBarH = 17;
constexpr int kButtonX = 290, kButtonY = 96, kButtonW = 102, kButtonH = 26;

void SetAbove(Display *display, Window window)
{
    const Atom state = x11::Intern(display, "_NET_WM_STATE");
    Atom above = x11::Intern(display, "_NET_WM_STATE_ABOVE");
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char *>(&above), 1);
}

} // namespace

UpdateWindow::UpdateWindow(std::unique_ptr<Native> native) : m_native(std::move(native)) {}

UpdateWindow::~UpdateWindow() = default;

std::unique_ptr<UpdateWindow> UpdateWindow::Create(const UpdateWindowLayout &layout)
{
    auto native = std::make_unique<Native>();
    native->display = x11::OpenDisplay();
    if (!native->display)
        return nullptr;
    Display *display = native->display;
    const int screen = DefaultScreen(display);
    const int x = std::max(0, (DisplayWidth(display, screen) - layout.width) / 2);
    const int y = std::max(0, (DisplayHeight(display, screen) - layout.height) / 2);
    native->face = x11::Colour(display, 0xf0f0f0);
    native->ink = x11::Colour(display, 0x000000);
    native->grey = x11::Colour(display, 0xa0a0a0);
    native->bar = x11::Colour(display, 0x06b025);
    native->white = x11::Colour(display, 0xffffff);
    native->window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y,
                                         static_cast<unsigned>(layout.width), static_cast<unsigned>(layout.height), 1,
                                         native->ink, native->face);
    if (!native->window)
        return nullptr;
    native->width = layout.width;
    native->label = layout.label;
    native->buttonText = layout.buttonText;
    x11::DescribeWindow(display, native->window, layout.title, layout.windowClass);
    native->deleteWindow = x11::Intern(display, "WM_DELETE_WINDOW");

    XSizeHints *size = XAllocSizeHints();
    if (size) {
        size->flags = PPosition | PSize | PMinSize | PMaxSize | USPosition;
        size->x = x;
        size->y = y;
        size->width = size->min_width = size->max_width = layout.width;
        size->height = size->min_height = size->max_height = layout.height;
        XSetWMNormalHints(display, native->window, size);
        XFree(size);
    }
    XWMHints *hints = XAllocWMHints();
    if (hints) {
        hints->flags = InputHint | StateHint;
        hints->input = False;   // shown without taking the focus
        hints->initial_state = NormalState;
        XSetWMHints(display, native->window, hints);
        XFree(hints);
    }
    SetAbove(display, native->window);
    if (!layout.markerName.empty()) {
        native->marker = x11::Intern(display, layout.markerName.c_str());
        const long one = 1;
        XChangeProperty(display, native->window, native->marker, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&one), 1);
    }
    XSelectInput(display, native->window, ExposureMask | ButtonPressMask | StructureNotifyMask);
    native->gc = XCreateGC(display, native->window, 0, nullptr);
    native->text = std::make_unique<x11::TextPainter>(display);
    XMapRaised(display, native->window);
    XFlush(display);
    std::unique_ptr<UpdateWindow> window(new UpdateWindow(std::move(native)));
    window->Redraw();
    return window;
}

void UpdateWindow::SetLabel(const std::string &text)
{
    m_native->label = text;
    Redraw();
}

void UpdateWindow::SetProgress(unsigned percent)
{
    m_native->percent = std::min(percent, 100u);
    Redraw();
}

void UpdateWindow::SetButtonEnabled(bool enabled)
{
    if (m_native->buttonEnabled == enabled)
        return;
    m_native->buttonEnabled = enabled;
    Redraw();
}

bool UpdateWindow::DispatchEvents()
{
    Native &n = *m_native;
    bool asked = false;
    bool redraw = false;
    while (XPending(n.display) > 0) {
        XEvent event;
        XNextEvent(n.display, &event);
        switch (event.type) {
        case Expose:
            redraw = redraw || event.xexpose.count == 0;
            break;
        case ClientMessage:
            if (static_cast<Atom>(event.xclient.data.l[0]) == n.deleteWindow)
                asked = true;
            break;
        case ButtonPress: {
            const int bx = event.xbutton.x, by = event.xbutton.y;
            if (!n.buttonText.empty() && n.buttonEnabled && bx >= kButtonX && bx < kButtonX + kButtonW
                && by >= kButtonY && by < kButtonY + kButtonH)
                asked = true;
            break;
        }
        default:
            break;
        }
    }
    if (redraw)
        Redraw();
    return asked;
}

void UpdateWindow::Redraw()
{
    Native &n = *m_native;
    Display *d = n.display;
    XSetForeground(d, n.gc, n.face);
    XFillRectangle(d, n.window, n.gc, 0, 0, static_cast<unsigned>(n.width), 200);
    XSetForeground(d, n.gc, n.ink);
    n.text->Draw(n.window, n.gc, kLabelX, kLabelY + (kLabelH + n.text->Ascent()) / 2 - 2, n.label);

    XSetForeground(d, n.gc, n.white);
    XFillRectangle(d, n.window, n.gc, kBarX, kBarY, kBarW, kBarH);
    XSetForeground(d, n.gc, n.bar);
    XFillRectangle(d, n.window, n.gc, kBarX + 1, kBarY + 1, static_cast<unsigned>((kBarW - 2) * n.percent / 100),
                   kBarH - 2);
    XSetForeground(d, n.gc, n.grey);
    XDrawRectangle(d, n.window, n.gc, kBarX, kBarY, kBarW - 1, kBarH - 1);

    if (!n.buttonText.empty()) {
        XSetForeground(d, n.gc, n.buttonEnabled ? n.ink : n.grey);
        XDrawRectangle(d, n.window, n.gc, kButtonX, kButtonY, kButtonW - 1, kButtonH - 1);
        const int textWidth = static_cast<int>(std::min<int64_t>(n.text->Width(n.buttonText), kButtonW));
        n.text->Draw(n.window, n.gc, kButtonX + std::max(2, (kButtonW - textWidth) / 2),
                     kButtonY + (kButtonH + n.text->Ascent()) / 2 - 2, n.buttonText);
    }
    XFlush(d);
}

} // namespace platform
