// The editor in a real window: started under a private X server, it shows its main screen with the toolbar,
// and quits with status 0 when the window is closed the way a window manager closes it.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "EditorProcess.h"
#include "support/PrivateXvfb.h"

namespace vl::test {
namespace {

// The mapped top-level window titled "Vistelune" (0 when none).
::Window findEditorWindow(Display* d) {
    ::Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned n = 0;
    ::Window found = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(d, children[i], &name) && name && std::strcmp(name, "Vistelune") == 0 &&
            XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

// How many pixels of the toolbar's band (the top 88 of 960 rows) are bright: the button icons.
int brightToolbarPixels(Display* d, ::Window w) {
    XImage* image = XGetImage(d, w, 0, 0, 640, 88, AllPlanes, ZPixmap);
    if (!image) return 0;
    int bright = 0;
    for (int y = 0; y < 88; ++y)
        for (int x = 0; x < 640; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (r + g + b > 3 * 150) ++bright;
        }
    XDestroyImage(image);
    return bright;
}

template <class F>
bool waitFor(F condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

TEST(EditorWindowTest, StartsShowsItsToolbarAndQuitsWhenTheWindowIsClosed) {
    PrivateXvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb could not be started";
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("vl-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "Pictures");

    EditorProcess editor(home, {}, {"DISPLAY=" + x.display()});
    ASSERT_TRUE(editor.started());
    Display* d = XOpenDisplay(x.display().c_str());
    ASSERT_NE(d, nullptr);

    ::Window w = 0;
    EXPECT_TRUE(waitFor([&] { return (w = findEditorWindow(d)) != 0 || !editor.running(); }, 60)) << editor.output();
    ASSERT_NE(w, 0u) << editor.output();
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(d, w, &attributes));
    EXPECT_EQ(attributes.width, 640);
    EXPECT_EQ(attributes.height, 960);
    // The toolbar's icons are drawn on a dark bar: a few hundred bright pixels at least.
    EXPECT_TRUE(waitFor([&] { return brightToolbarPixels(d, w) > 300; }, 30)) << brightToolbarPixels(d, w);

    // What a window manager sends when the person closes the window.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = w;
    close.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &close);
    XFlush(d);
    EXPECT_EQ(editor.wait(30), 0) << editor.output();
    XCloseDisplay(d);
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace vl::test
