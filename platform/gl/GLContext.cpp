/*
 * Makes OpenGL ES 2.0 contexts without a window and records, per thread, which one was made
 * current last. create() takes the process's display, chooses a configuration, makes the context
 * and binds it, giving up at the first step that fails. shared() runs create() once and rebinds
 * the result when the calling thread's record names another context. Storage and presenting go to
 * the layer, which works on whatever render buffer and frame buffer are bound at that moment.
 */
#include "platform/gl/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/base/Log.h"
#include "platform/gl/GLLayer.h"

namespace vl {
namespace {
thread_local GLContext* currentContext = nullptr;
// Counts up and never hands a number out twice, so a cache keyed on it cannot take a new context
// for a destroyed one that had the same address.
std::atomic<uint64_t> nextIdentifier{1};

std::string eglErrorText() {
    char buf[16];
    // eglGetError also resets the error, so this has to run once per failure, before another EGL
    // call replaces the code.
    std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(eglGetError()));
    return buf;
}

// One display per process, initialised once and kept: eglTerminate would pull it from under every other context.
EGLDisplay processDisplay() {
    static std::once_flag once;
    static EGLDisplay display = EGL_NO_DISPLAY;
    std::call_once(once, [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            logLine("GL context: eglGetPlatformDisplayEXT is not available");
            // Returning early still completes the call_once: the display stays EGL_NO_DISPLAY and
            // later calls fail without a second attempt.
            return;
        }
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d == EGL_NO_DISPLAY) {
            logLine("GL context: no surfaceless EGL display (" + eglErrorText() + ")");
            return;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) {
            logLine("GL context: eglInitialize failed (" + eglErrorText() + ")");
            return;
        }
        display = d;
    });
    return display;
}
}  // namespace

std::unique_ptr<GLContext> GLContext::create() {
    EGLDisplay display = processDisplay();
    if (display == EGL_NO_DISPLAY) return nullptr;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        logLine("GL context: OpenGL ES is not available (" + eglErrorText() + ")");
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                       EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count has to be tested too.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        logLine("GL context: no EGL configuration for OpenGL ES 2.0 (" + eglErrorText() + ")");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        logLine("GL context: eglCreateContext failed (" + eglErrorText() + ")");
        return nullptr;
    }
    std::unique_ptr<GLContext> result(new GLContext(display, context, nextIdentifier++));
    // When binding fails, the unique_ptr destroys the new context on the way out.
    if (!result->makeCurrent()) return nullptr;
    return result;
}

GLContext* GLContext::shared() {
    // A null result is kept as well, so a failed first attempt is not repeated.
    static std::unique_ptr<GLContext> context = create();
    if (context && currentContext != context.get()) context->makeCurrent();
    return context.get();
}

GLContext* GLContext::current() { return currentContext; }

GLContext::~GLContext() {
    // EGL puts off destroying a context that is still current, so it is unbound first, and the
    // record is cleared so that current() does not return a dangling pointer.
    if (currentContext == this) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        currentContext = nullptr;
    }
    eglDestroyContext(display_, context_);
}

bool GLContext::makeCurrent() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        logLine("GL context: eglMakeCurrent failed (" + eglErrorText() + ")");
        return false;
    }
    // Set only after EGL accepted the switch; on failure the record keeps naming the previous
    // context.
    currentContext = this;
    return true;
}

bool GLContext::renderbufferStorage(GLLayer& layer) { return layer.allocateStorage(); }

bool GLContext::presentRenderbuffer(GLLayer& layer) { return layer.present(); }

}  // namespace vl
