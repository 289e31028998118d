#include "platform/launcher_window/x_text.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstring>
#include <unistd.h>

namespace platform::x11 {

Display *OpenDisplay()
{
    // A font set picks its character sets from LC_CTYPE; the launcher itself
    // keeps the "C" locale, which knows no Chinese.
    const char *current = std::setlocale(LC_CTYPE, nullptr);
    if (!current || std::strcmp(current, "C") == 0 || std::strcmp(current, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
    return XOpenDisplay(nullptr);
}

TextPainter::TextPainter(Display *display) : m_display(display)
{
    char **missing = nullptr;
    int missingCount = 0;
    char *fallback = nullptr;
    m_fontSet = XCreateFontSet(display, "-*-*-medium-r-normal--14-*-*-*-*-*-*-*,-*-*-*-*-*--14-*,*", &missing,
                               &missingCount, &fallback);
    if (missing)
        XFreeStringList(missing);
    if (m_fontSet) {
        XFontSetExtents *extents = XExtentsOfFontSet(m_fontSet);
        if (extents)
            m_ascent = -extents->max_logical_extent.y;
        return;
    }
    m_font = XLoadQueryFont(display, "fixed");
    if (m_font)
        m_ascent = m_font->ascent;
}

TextPainter::~TextPainter()
{
    if (m_fontSet)
        XFreeFontSet(m_display, m_fontSet);
    if (m_font)
        XFreeFont(m_display, m_font);
}

void TextPainter::Draw(Drawable target, GC gc, int x, int y, const std::string &text) const
{
    if (m_fontSet) {
        Xutf8DrawString(m_display, target, m_fontSet, gc, x, y, text.data(), static_cast<int>(text.size()));
        return;
    }
    if (m_font) {
        XSetFont(m_display, gc, m_font->fid);
        XDrawString(m_display, target, gc, x, y, text.data(), static_cast<int>(text.size()));
    }
}

int TextPainter::Width(const std::string &text) const
{
    if (m_fontSet)
        return Xutf8TextEscapement(m_fontSet, text.data(), static_cast<int>(text.size()));
    if (m_font)
        return XTextWidth(m_font, text.data(), static_cast<int>(text.size()));
    return 0;
}

Atom Intern(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

void DescribeWindow(Display *display, Window window, const std::string &title, const std::string &windowClass)
{
    const Atom utf8 = Intern(display, "UTF8_STRING");
    const auto *bytes = reinterpret_cast<const unsigned char *>(title.data());
    XChangeProperty(display, window, Intern(display, "_NET_WM_NAME"), utf8, 8, PropModeReplace, bytes,
                    static_cast<int>(title.size()));
    XChangeProperty(display, window, XA_WM_NAME, utf8, 8, PropModeReplace, bytes, static_cast<int>(title.size()));

    std::string names = "tarvic2.0";
    names.push_back('\0');
    names += windowClass;
    names.push_back('\0');
    XChangeProperty(display, window, XA_WM_CLASS, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(names.data()), static_cast<int>(names.size()));

    const long pid = static_cast<long>(::getpid());
    XChangeProperty(display, window, Intern(display, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&pid), 1);
    Atom protocols[] = {Intern(display, "WM_DELETE_WINDOW")};
    XSetWMProtocols(display, window, protocols, 1);
}

unsigned long Colour(Display *display, unsigned rgb)
{
    XColor colour;
    colour.red = static_cast<unsigned short>(((rgb >> 16) & 0xff) * 257);
    colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xff) * 257);
    colour.blue = static_cast<unsigned short>((rgb & 0xff) * 257);
    colour.flags = DoRed | DoGreen | DoBlue;
    if (XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour))
        return colour.pixel;
    return (rgb & 0x808080) ? WhitePixel(display, DefaultScreen(display)) : BlackPixel(display, DefaultScreen(display));
}

} // namespace platform::x11
