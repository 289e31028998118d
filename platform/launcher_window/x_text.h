#pragma once

#include <X11/Xlib.h>

#include <string>

// What the launcher's windows share: a display connection opened in a UTF-8
// character type (so a font set covers Chinese) and text drawn through it.

namespace platform::x11 {

// XOpenDisplay of $DISPLAY, nullptr without one.
Display *OpenDisplay();

class TextPainter
{
public:
    explicit TextPainter(Display *display);
    ~TextPainter();
    TextPainter(const TextPainter &) = delete;
    TextPainter &operator=(const TextPainter &) = delete;

    // Draws UTF-8 text with its baseline at y.
    void Draw(Drawable target, GC gc, int x, int y, const std::string &text) const;
    int Ascent() const { return m_ascent; }
    int Width(const std::string &text) const;

private:
    Display *m_display;
    XFontSet m_fontSet = nullptr;
    XFontStruct *m_font = nullptr;
    int m_ascent = 12;
};

// An atom by name.
Atom Intern(Display *display, const char *name);
// Sets the UTF-8 title and WM_CLASS, _NET_WM_PID and WM_DELETE_WINDOW.
void DescribeWindow(Display *display, Window window, const std::string &title, const std::string &windowClass);
unsigned long Colour(Display *display, unsigned rgb);

} // namespace platform::x11
