#include "platform/launcher_window/error_box.h"

#include "platform/launcher_window/text_wrap.h"
#include "platform/launcher_window/x_text.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// Margins and the parts around the text, in pixels.
constexpr int kTextX = 70, kRightMargin = 24, kTop = 24, kIconSize = 36;
constexpr int kOkW = 90, kOkH = 28, kGap = 20, kBottom = 16;
constexpr int kMinWidth = 300;
// The OK button as a Chinese system box labels it.
constexpr char kOkText[] = "确定";

struct Layout {
    std::vector<std::string> lines;
    int lineHeight = 0;
    int width = 0, height = 0;
    int okX = 0, okY = 0;
};

Layout Measure(Display *d, const x11::TextPainter &painter, const std::string &text)
{
    const int screen = DefaultScreen(d);
    Layout layout;
    const int maxText = std::max(200, DisplayWidth(d, screen) * 3 / 4 - kTextX - kRightMargin);
    layout.lines = WrapLines(text, maxText, [&painter](const std::string &piece) { return painter.Width(piece); });
    layout.lineHeight = painter.Ascent() + painter.Descent() + 4;
    int64_t widest = 0;
    for (const std::string &line : layout.lines)
        widest = std::max(widest, painter.Width(line));
    // Only a line of one character wider than the screen passes maxText.
    layout.width = std::max(kMinWidth, kTextX + static_cast<int>(std::min<int64_t>(widest, maxText)) + kRightMargin);
    const int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    layout.height = kTop + std::max(kIconSize, textHeight) + kGap + kOkH + kBottom;
    layout.okX = layout.width - kRightMargin - kOkW;
    layout.okY = layout.height - kBottom - kOkH;
    return layout;
}

void Paint(Display *d, Window w, GC gc, const x11::TextPainter &text, const Layout &layout)
{
    const int screen = DefaultScreen(d);
    XSetForeground(d, gc, x11::Colour(d, 0xf0f0f0));
    XFillRectangle(d, w, gc, 0, 0, static_cast<unsigned>(layout.width), static_cast<unsigned>(layout.height));
    // The error sign: a red disc with a white cross.
    XSetForeground(d, gc, x11::Colour(d, 0xd83b01));
    XFillArc(d, w, gc, 20, kTop, kIconSize, kIconSize, 0, 360 * 64);
    XSetForeground(d, gc, WhitePixel(d, screen));
    XDrawLine(d, w, gc, 30, kTop + 10, 46, kTop + 26);
    XDrawLine(d, w, gc, 46, kTop + 10, 30, kTop + 26);
    XSetForeground(d, gc, BlackPixel(d, screen));
    // A single line sits level with the sign's centre.
    const int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
    int y = kTop + std::max(0, (kIconSize - textHeight) / 2) + 2 + text.Ascent();
    for (const std::string &line : layout.lines) {
        text.Draw(w, gc, kTextX, y, line);
        y += layout.lineHeight;
    }
    XDrawRectangle(d, w, gc, layout.okX, layout.okY, kOkW - 1, kOkH - 1);
    text.Draw(w, gc, layout.okX + std::max(2, (kOkW - static_cast<int>(text.Width(kOkText))) / 2),
              layout.okY + (kOkH + text.Ascent() - text.Descent()) / 2, kOkText);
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
    {
        const x11::TextPainter painter(d);
        const Layout layout = Measure(d, painter, text);
        const Window w = XCreateSimpleWindow(d, RootWindow(d, screen),
                                             std::max(0, (DisplayWidth(d, screen) - layout.width) / 2),
                                             std::max(0, (DisplayHeight(d, screen) - layout.height) / 2),
                                             static_cast<unsigned>(layout.width), static_cast<unsigned>(layout.height),
                                             1, BlackPixel(d, screen), x11::Colour(d, 0xf0f0f0));
        x11::DescribeWindow(d, w, caption, "Tarvic2.0MessageBox");
        if (XSizeHints *size = XAllocSizeHints()) {
            size->flags = PMinSize | PMaxSize;
            size->min_width = size->max_width = layout.width;
            size->min_height = size->max_height = layout.height;
            XSetWMNormalHints(d, w, size);
            XFree(size);
        }
        const Atom deleteWindow = x11::Intern(d, "WM_DELETE_WINDOW");
        XSelectInput(d, w, ExposureMask | ButtonPressMask | KeyPressMask);
        GC gc = XCreateGC(d, w, 0, nullptr);
        XMapRaised(d, w);
        XFlush(d);
        for (bool done = false; !done;) {
            XEvent event;
            XNextEvent(d, &event);
            switch (event.type) {
            case Expose:
                if (event.xexpose.count == 0)
                    Paint(d, w, gc, painter, layout);
                break;
            case ButtonPress:
                done = event.xbutton.x >= layout.okX && event.xbutton.x < layout.okX + kOkW
                    && event.xbutton.y >= layout.okY && event.xbutton.y < layout.okY + kOkH;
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
        XFreeGC(d, gc);
        XDestroyWindow(d, w);
    }
    XCloseDisplay(d);
}

} // namespace platform
