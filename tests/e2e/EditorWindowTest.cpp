// The editor in a real window: started under a private X server, it shows its main screen with the toolbar
// (the same picture as the headless front's), in a window that fits the display, and quits with status 0
// when the window is closed the way a window manager closes it. Without a display it says so and ends.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EditorProcess.h"
#include "platform/graphics/ImageDecoder.h"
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

// The window's picture as RGB bytes, top row first (empty when it cannot be read).
std::vector<uint8_t> windowPixels(Display* d, ::Window w, int width, int height) {
    XImage* image = XGetImage(d, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            for (int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>((p >> shift) & 0xFF));
        }
    XDestroyImage(image);
    return rgb;
}

// The editor started in a window on a private X server of a given size, in a fresh home.
class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() / ("vl-window-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "Pictures");
    }
    void TearDown() override {
        if (d) XCloseDisplay(d);
        d = nullptr;
        w = 0;
        editor.reset();
        x.reset();
        std::filesystem::remove_all(home);
    }
    // Starts it and waits for its window; false when none came.
    bool start(const std::string& screen, std::vector<std::string> args = {}) {
        x = std::make_unique<PrivateXvfb>(screen);
        if (x->display().empty()) return false;
        editor = std::make_unique<EditorProcess>(home, args, std::vector<std::string>{"DISPLAY=" + x->display()});
        d = XOpenDisplay(x->display().c_str());
        if (!editor->started() || !d) return false;
        return waitFor([&] { return (w = findEditorWindow(d)) != 0 || !editor->running(); }, 60) && w;
    }
    Size windowSize() {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(d, w, &attributes)) return {};
        return {double(attributes.width), double(attributes.height)};
    }

    std::filesystem::path home;
    std::unique_ptr<PrivateXvfb> x;
    std::unique_ptr<EditorProcess> editor;
    Display* d = nullptr;
    ::Window w = 0;
};

TEST_F(EditorWindowTest, StartsShowsItsToolbarAndQuitsWhenTheWindowIsClosed) {
    ASSERT_TRUE(start("800x1000x24")) << (editor ? editor->output() : "Xvfb could not be started");
    EXPECT_EQ(windowSize(), (Size{640, 960}));
    // The toolbar's icons are drawn on a dark bar: a few hundred bright pixels at least.
    EXPECT_TRUE(waitFor([&] { return brightToolbarPixels(d, w) > 300; }, 30)) << brightToolbarPixels(d, w);

    // The window shows what the headless front's first screenshot shows.
    std::ofstream(home / "shot.txt") << "screenshot start.png\n";
    EditorProcess headless(home, {"--headless", (home / "shot.txt").string()});
    ASSERT_EQ(headless.wait(), 0) << headless.output();
    ImagePtr shot = ImageDecoder::decodeFile((home / "start.png").string());
    ASSERT_TRUE(shot);
    const std::vector<uint8_t> shown = windowPixels(d, w, 640, 960);
    ASSERT_EQ(shown.size(), size_t{640} * 960 * 3);
    long differing = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 640; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(shown[(size_t(y) * 640 + x) * 3 + c]) - int(shot->pixel(x, y)[c])) > 2) ++differing;
    EXPECT_EQ(differing, 0);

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
    EXPECT_EQ(editor->wait(30), 0) << editor->output();
}

// On a screen 768 pixels tall the 960-pixel window would hide its toolbar: it opens at half that, unless told.
TEST_F(EditorWindowTest, TheWindowFitsTheDisplayUnlessTheScaleIsGiven) {
    struct Case {
        const char* screen;
        std::vector<std::string> args;
        Size expected;
    };
    const Case cases[] = {
        {"1024x768x24", {}, {320, 480}},
        {"1024x768x24", {"--scale", "2"}, {640, 960}},
        {"800x1000x24", {"--scale", "1"}, {320, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        TearDown();
        SetUp();
        ASSERT_TRUE(start(c.screen, c.args)) << (editor ? editor->output() : "Xvfb could not be started");
        EXPECT_EQ(windowSize(), c.expected);
    }
}

// Started without a display and without a script, it says what to do and ends at once: not even launched (a
// launch counts a use in the defaults file).
TEST_F(EditorWindowTest, WithoutADisplayItSaysWhatToDoAndEnds) {
    EditorProcess alone(home, {});
    EXPECT_EQ(alone.wait(10), 1);
    const std::string said = alone.output();
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("xvfb-run -a"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless SCRIPT"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(home / ".config/vistelune/defaults.json")) << said;
}

}  // namespace
}  // namespace vl::test
