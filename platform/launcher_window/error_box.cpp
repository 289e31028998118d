#include "platform/launcher_window/error_box.h"

#include "platform/launcher_window/x_text.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

constexpr int kWidth = 420, kHeight = 150;
constexpr int kOkX = 310, kOkY = 104, kOkW = 90, kOkH = 28;

void Paint(Display *d, Window w, GC gc, const x11::TextPainter &text, const std::string &message)
{
    const int screen = DefaultScreen(d);
    XSetForeground(d, gc, x11::Colour(d, 0xf0f0f0));
    XFillRectangle(d, w, gc, 0, 0, kWidth, kHeight);
    // The error sign: a red disc with a white cross.
    XSetForeground(d, gc, x11::Colour(d, 0xd83b01));
    XFillArc(d, w, gc, 20, 24, 36, 36, 0, 360 * 64);
    XSetForeground(d, gc, WhitePixel(d, screen));
    XDrawLine(d, w, gc, 30, 34, 46, 50);
    XDrawLine(d, w, gc, 46, 34, 30, 50);
    XSetForeground(d, gc, BlackPixel(d, screen));
    text.Draw(w, gc, 70, 48, message);
    XDrawRectangle(d, w, gc, kOkX, kOkY, kOkW - 1, kOkH - 1);
    text.Draw(w, gc, kOkX + std::max(2, (kOkW - text.Width("OK")) / 2), kOkY + (kOkH + text.Ascent()) / 2 - 2, "OK");
    XFlush(d);
}

} // namespace

void ShowErrorBox(const std::string &caption, const std::string &text)
{
    Display *d = x11::OpenDisplay();
    if (!d) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return;
    }
    const int screen = DefaultScreen(d);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), std::max(0, (DisplayWidth(d, screen) - kWidth) / 2),
                                         std::max(0, (DisplayHeight(d, screen) - kHeight) / 2), kWidth, kHeight, 1,
                                         BlackPixel(d, screen), x11::Colour(d, 0xf0f0f0));
    x11::DescribeWindow(d, w, caption, "Tarvic2.0MessageBox");
    const Atom deleteWindow = x11::Intern(d, "WM_DELETE_WINDOW");
    XSelectInput(d, w, ExposureMask | ButtonPressMask | KeyPressMask);
    GC gc = XCreateGC(d, w, 0, nullptr);
    {
        const x11::TextPainter painter(d);
        XMapRaised(d, w);
        XFlush(d);
        for (bool done = false; !done;) {
            XEvent event;
            XNextEvent(d, &event);
            switch (event.type) {
            case Expose:
                if (event.xexpose.count == 0)
                    Paint(d, w, gc, painter, text);
                break;
            case ButtonPress:
                done = event.xbutton.x >= kOkX && event.xbutton.x < kOkX + kOkW && event.xbutton.y >= kOkY
                    && event.xbutton.y < kOkY + kOkH;
                break;
            case KeyPress: {
                const KeySym key = XLookupKeysym(&event.xkey, 0);
                done = key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space;
                break;
            }
            case ClientMessage:
                done = static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
                break;
            default:
                break;
            }
        }
    }
    XFreeGC(d, gc);
    XDestroyWindow(d, w);
    XCloseDisplay(d);
}

} // namespace platform
