#include "platform/launcher_window/marked_window.h"

#include "platform/launcher_window/x_text.h"

#include <X11/Xatom.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {

std::string Canonical(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool HasMarker(Display *display, Window window, Atom marker)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display, window, marker, 0, 1, False, AnyPropertyType, &type, &format,
                                          &count, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != None;
}

long OwnerPid(Display *display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, x11::Intern(display, "_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success
        && data && format == 32 && count == 1)
        pid = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return pid;
}

void Raise(Display *display, Window window)
{
    XMapRaised(display, window);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x11::Intern(display, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;   // from a pager-like source, so window managers honour it
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

// Top-level windows and, under a window manager, the client windows inside
// their frames.
bool Search(Display *display, Window parent, int depth, Atom marker, const std::string &own)
{
    Window root = 0, up = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) {
        const Window window = children[i];
        if (HasMarker(display, window, marker)) {
            const long pid = OwnerPid(display, window);
            if (pid > 0 && Canonical("/proc/" + std::to_string(pid) + "/exe") == own) {
                Raise(display, window);
                found = true;
            }
            continue;
        }
        if (depth > 0)
            found = Search(display, window, depth - 1, marker, own);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

bool RaiseMarkedWindow(const std::string &markerName, const std::string &ownExecutable)
{
    const std::string own = Canonical(ownExecutable);
    if (own.empty() || markerName.empty())
        return false;
    Display *display = x11::OpenDisplay();
    if (!display)
        return false;
    const Atom marker = XInternAtom(display, markerName.c_str(), True);
    const bool found = marker != None && Search(display, DefaultRootWindow(display), 2, marker, own);
    XCloseDisplay(display);
    return found;
}

} // namespace platform
