/*
 * Stands in for a window manager through Xlib: it grabs Alt keys on the root window, collects
 * their presses and asks the focused window to close. Each XSync waits until the server has
 * handled the requests sent so far.
 */
#include "tests/end_to_end/desktop.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace zuv::test {

Desktop::Desktop(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open the display " + display);
}

Desktop::~Desktop() { XCloseDisplay(display_); }

void Desktop::BindAlt(const char* key) {
    XGrabKey(display_, XKeysymToKeycode(display_, XStringToKeysym(key)), Mod1Mask,
             DefaultRootWindow(display_), False, GrabModeAsync, GrabModeAsync);
    XSync(display_, False);
}

std::string Desktop::TakeKeys() {
    // Brings presses already at the server into the queue, since the loop below takes what is
    // there and never waits.
    XSync(display_, False);
    std::string names;
    for (XEvent event; XCheckTypedEvent(display_, KeyPress, &event) != 0;) {
        // Index 0 names the key without Shift; names are joined with no separator.
        names += XKeysymToString(XLookupKeysym(&event.xkey, 0));
    }
    return names;
}

void Desktop::CloseWindow() {
    XEvent request{.xclient = {.type = ClientMessage, .format = 32}};
    int revert_to = 0;
    XGetInputFocus(display_, &request.xclient.window, &revert_to);
    request.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    // With an empty event mask, the message goes to the client that created the window.
    XSendEvent(display_, request.xclient.window, False, NoEventMask, &request);
    XSync(display_, False);
}

}  // namespace zuv::test
