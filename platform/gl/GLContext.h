#pragma once

#include <cstdint>
#include <memory>

namespace vl {

class GLLayer;

// An OpenGL ES 2.0 context on Mesa's surfaceless EGL platform: no window and no default frame buffer,
// everything draws into frame buffer objects.
class GLContext {
public:
    // Null (and one log line) when EGL or the context cannot be made.
    static std::unique_ptr<GLContext> create();
    // The application's one context, made on first use and current on the calling (main) thread; null on failure.
    static GLContext* shared();
    // The context made current last on this thread through makeCurrent, or null.
    static GLContext* current();

    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    bool makeCurrent();
    // Distinct for every context made in this process; caches of GL objects key on it.
    uint64_t identifier() const { return identifier_; }

    // Gives the render buffer bound to GL_RENDERBUFFER colour storage of the layer's pixel size.
    bool renderbufferStorage(GLLayer& layer);
    // Reads the bound frame buffer back into the layer's contents.
    bool presentRenderbuffer(GLLayer& layer);

private:
    GLContext(void* display, void* context, uint64_t identifier)
        : display_(display), context_(context), identifier_(identifier) {}

    void* display_;
    void* context_;
    uint64_t identifier_;
};

}  // namespace vl
