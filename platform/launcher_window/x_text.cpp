#include "platform/launcher_window/x_text.h"

#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xutil.h>
#include <fontconfig/fontconfig.h>

#include <unistd.h>

namespace platform::x11 {

Display *OpenDisplay()
{
    return XOpenDisplay(nullptr);
}

namespace {

// The desktop's UI family; fontconfig falls back from it to what is there.
const char kFamily[] = "Microsoft YaHei UI";
constexpr double kPixelSize = 14.0;

// The next code point of UTF-8 text at pos (advanced); a broken sequence
// gives U+FFFD for its first byte.
unsigned NextCodePoint(const std::string &text, size_t &pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || pos + extra >= text.size()) {   // not a lead byte, or cut short
        ++pos;
        return 0xfffd;
    }
    unsigned cp = lead & (0x3fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xc0) != 0x80) {
            ++pos;
            return 0xfffd;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3f);
    }
    pos += extra + 1;
    return cp;
}

} // namespace

FaceChooser::FaceChooser(FcConfig *config)
{
    FcInit();
    m_config = config ? FcConfigReference(config) : FcConfigReference(nullptr);
    m_pattern = FcPatternCreate();
    FcPatternAddString(m_pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(kFamily));
    FcPatternAddDouble(m_pattern, FC_PIXEL_SIZE, kPixelSize);
    FcLangSet *langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8 *>("zh-cn"));
    FcPatternAddLangSet(m_pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    FcConfigSubstitute(m_config, m_pattern, FcMatchPattern);
    FcDefaultSubstitute(m_pattern);
    FcResult result = FcResultNoMatch;
    // Trimmed: a face that adds no character to those before it is left out.
    m_faces = FcFontSort(m_config, m_pattern, FcTrue, nullptr, &result);
}

FaceChooser::~FaceChooser()
{
    if (m_faces)
        FcFontSetDestroy(m_faces);
    FcPatternDestroy(m_pattern);
    FcConfigDestroy(m_config);
}

int FaceChooser::FaceCount() const
{
    return m_faces ? m_faces->nfont : 0;
}

int FaceChooser::FaceFor(unsigned codePoint) const
{
    for (int i = 0; i < FaceCount(); ++i) {
        FcCharSet *characters = nullptr;
        if (FcPatternGetCharSet(m_faces->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch
            && FcCharSetHasChar(characters, codePoint))
            return i;
    }
    return -1;
}

std::vector<FaceRun> FaceChooser::Split(const std::string &text) const
{
    std::vector<FaceRun> runs;
    for (size_t pos = 0; pos < text.size();) {
        const size_t begin = pos;
        const unsigned codePoint = NextCodePoint(text, pos);
        const int found = FaceFor(codePoint);
        const int face = found < 0 ? 0 : found;
        if (runs.empty() || runs.back().face != face || runs.back().covered != (found >= 0)) {
            FaceRun run;
            run.face = face;
            run.covered = found >= 0;
            FcChar8 *file = nullptr;
            if (face < FaceCount() && FcPatternGetString(m_faces->fonts[face], FC_FILE, 0, &file) == FcResultMatch)
                run.file = reinterpret_cast<const char *>(file);
            if (face < FaceCount())
                FcPatternGetInteger(m_faces->fonts[face], FC_INDEX, 0, &run.index);
            runs.push_back(run);
        }
        runs.back().text.append(text, begin, pos - begin);
        runs.back().codePoints.push_back(codePoint);
    }
    return runs;
}

FcPattern *FaceChooser::Prepared(int face) const
{
    if (face < 0 || face >= FaceCount())
        return nullptr;
    return FcFontRenderPrepare(m_config, m_pattern, m_faces->fonts[face]);
}

TextPainter::TextPainter(Display *display) : m_display(display)
{
    // Closed fonts are freed at once: fonts Xft keeps cached until the
    // connection closes break the next connection the launcher opens.
    XftDefaultSet(display, FcPatternBuild(nullptr, XFT_MAX_UNREF_FONTS, FcTypeInteger, 0, nullptr));
    if (XftFont *font = Font(0)) {
        m_ascent = font->ascent;
        m_descent = font->descent;
    }
}

TextPainter::~TextPainter()
{
    for (const auto &entry : m_fonts) {
        if (entry.second)
            XftFontClose(m_display, entry.second);
    }
}

XftFont *TextPainter::Font(int face) const
{
    const auto known = m_fonts.find(face);
    if (known != m_fonts.end())
        return known->second;
    XftFont *font = nullptr;
    if (FcPattern *prepared = m_chooser.Prepared(face)) {
        font = XftFontOpenPattern(m_display, prepared);   // owns the pattern when it opens
        if (!font)
            FcPatternDestroy(prepared);
    }
    m_fonts[face] = font;
    return font;
}

void TextPainter::Draw(Drawable target, GC gc, int x, int y, const std::string &text) const
{
    const int screen = DefaultScreen(m_display);
    XGCValues values;
    XColor ink = {};
    ink.pixel = XGetGCValues(m_display, gc, GCForeground, &values) ? values.foreground : BlackPixel(m_display, screen);
    XQueryColor(m_display, DefaultColormap(m_display, screen), &ink);
    XftDraw *draw = XftDrawCreate(m_display, target, DefaultVisual(m_display, screen), DefaultColormap(m_display, screen));
    if (!draw)
        return;
    const XRenderColor wanted = {ink.red, ink.green, ink.blue, 0xffff};
    XftColor colour;
    if (XftColorAllocValue(m_display, DefaultVisual(m_display, screen), DefaultColormap(m_display, screen), &wanted,
                           &colour)) {
        int64_t at = x;
        for (const FaceRun &run : m_chooser.Split(text)) {
            XftFont *font = Font(run.face);
            if (!font)
                continue;
            // Drawn as the code points Width measures, so a broken byte takes
            // the same room in both.
            std::vector<FcChar32> characters(run.codePoints.begin(), run.codePoints.end());
            if (at > -32768 && at < 32768)
                XftDrawString32(draw, &colour, font, static_cast<int>(at), y, characters.data(),
                                static_cast<int>(characters.size()));
            at += RunWidth(font, run);
        }
        XftColorFree(m_display, DefaultVisual(m_display, screen), DefaultColormap(m_display, screen), &colour);
    }
    XftDrawDestroy(draw);
}

int64_t TextPainter::RunWidth(XftFont *font, const FaceRun &run) const
{
    int64_t width = 0;
    for (const unsigned codePoint : run.codePoints) {
        FT_UInt glyph = XftCharIndex(m_display, font, codePoint);
        XGlyphInfo extents;
        XftGlyphExtents(m_display, font, &glyph, 1, &extents);
        width += extents.xOff;
    }
    return width;
}

int64_t TextPainter::Width(const std::string &text) const
{
    int64_t width = 0;
    for (const FaceRun &run : m_chooser.Split(text)) {
        if (XftFont *font = Font(run.face))
            width += RunWidth(font, run);
    }
    return width;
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
