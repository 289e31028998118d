#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the launcher's windows share: a display connection and text drawn
// through Xft, each character with a fontconfig face that has its glyph
// (X core fonts lack Chinese on most machines).

typedef struct _FcConfig FcConfig;
typedef struct _FcFontSet FcFontSet;
typedef struct _FcPattern FcPattern;
typedef struct _XftFont XftFont;

namespace platform::x11 {

// XOpenDisplay of $DISPLAY, nullptr without one.
Display *OpenDisplay();

// A stretch of text drawn with one face.
struct FaceRun {
    std::string text;      // UTF-8
    std::vector<unsigned> codePoints;  // of text; U+FFFD for each broken byte
    int face = 0;          // position in the chooser's face list
    std::string file;      // the face's font file and index in it
    int index = 0;
    bool covered = false;  // whether the face has every character of the stretch
};

// The faces fontconfig offers for the launcher's text, best first, and the
// choice of a face for each character: the first one whose character set
// has it; a character no face has stays with the best face.
class FaceChooser
{
public:
    // config nullptr: fontconfig's current configuration.
    explicit FaceChooser(FcConfig *config = nullptr);
    ~FaceChooser();
    FaceChooser(const FaceChooser &) = delete;
    FaceChooser &operator=(const FaceChooser &) = delete;

    std::vector<FaceRun> Split(const std::string &text) const;
    // The face ready for Xft (the caller owns it), nullptr when there is none.
    FcPattern *Prepared(int face) const;
    int FaceCount() const;

private:
    int FaceFor(unsigned codePoint) const;

    FcConfig *m_config = nullptr;
    FcPattern *m_pattern = nullptr;
    FcFontSet *m_faces = nullptr;
};

class TextPainter
{
public:
    explicit TextPainter(Display *display);
    ~TextPainter();
    TextPainter(const TextPainter &) = delete;
    TextPainter &operator=(const TextPainter &) = delete;

    // Draws UTF-8 text with its baseline at y, in the GC's foreground colour.
    void Draw(Drawable target, GC gc, int x, int y, const std::string &text) const;
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    // The advance of the text as drawn, glyph by glyph: Xft's extents of a
    // whole string are 16-bit.
    int64_t Width(const std::string &text) const;

private:
    XftFont *Font(int face) const;
    int64_t RunWidth(XftFont *font, const FaceRun &run) const;

    Display *m_display;
    FaceChooser m_chooser;
    mutable std::map<int, XftFont *> m_fonts;
    int m_ascent = 12;
    int m_descent = 4;
};

// An atom by name.
Atom Intern(Display *display, const char *name);
// Sets the UTF-8 title and WM_CLASS, _NET_WM_PID and WM_DELETE_WINDOW.
void DescribeWindow(Display *display, Window window, const std::string &title, const std::string &windowClass);
unsigned long Colour(Display *display, unsigned rgb);

} // namespace platform::x11
