/*
 * Owns the GL side of the picture: programs, textures, the screen buffer and the snapshot buffer,
 * with the image and view sizes in one shared struct. create runs init, which needs a GL context;
 * resizeFromLayer later ties the renderer to a layer. openImage flattens a photo, writes it to
 * file beside the drawing and rebuilds what depends on its size, while setImage swaps the shown
 * picture and leaves the kept one alone. Both install the input effect before they draw.
 */
#include "engine/ES2Renderer.h"

#include <GLES2/gl2.h>

#include <system_error>
#include <thread>

#include "engine/EAGLView.h"
#include "engine/Effect.h"
#include "engine/EffectRegistry.h"
#include "engine/FrameBufferUtils.h"
#include "engine/GLTexture.h"
#include "engine/MaskLinks.h"
#include "engine/MultiProgram.h"
#include "engine/RendererLinks.h"
#include "engine/WrapManager.h"
#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLLayer.h"
#include "platform/graphics/ImageDecoder.h"
#include "platform/graphics/PixelFormat.h"

namespace vl {

namespace {

// The engine-wide values themselves; the rest of the program sees them read-only.
struct EngineValues {
    // The image size is 0 until a picture is shown; the view size is 0 until resizeFromLayer runs.
    int imageWidth = 0;
    int imageHeight = 0;
    int viewWidth = 0;
    int viewHeight = 0;
} engine;

// One corner of the unit square per row, as two equal pairs of floats.
constexpr float kQuad[16] = {
    0, 0, 0, 0,  //
    1, 0, 1, 0,  //
    0, 1, 0, 1,  //
    1, 1, 1, 1,  //
};
// Two triangles, 0-1-2 and 1-3-2, that share the edge from corner 1 to corner 2.
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

ImagePtr bundleImage(const std::string& name) {
    const std::string path = Bundle::pathForResource(name, "");
    if (path.empty()) {
        logLine("Bundle image missing: " + name);
        return nullptr;
    }
    return ImageDecoder::decodeFile(path);
}

std::shared_ptr<GLTexture> bundleTexture(const std::string& name) {
    return GLTexture::textureWithImage(bundleImage(name));
}

// The picture laid on white where it is not opaque: the working image has no transparency, so the screen, its
// file and every saved picture (JPEG keeps no alpha) show the same colours.
ImagePtr overWhite(const ImagePtr& image) {
    // An opaque picture comes back as the same object, without a copy.
    const std::vector<uint8_t>& px = image->pixels();
    if (pixels::opaque(px.data(), px.size() / 4)) return image;
    std::vector<uint8_t> flat(px);
    for (size_t i = 0; i < flat.size(); i += 4) {
        // White shows through by the missing alpha: colour 64 at alpha 128 becomes 64 + 127 = 191.
        // The limit of 255 guards against a colour larger than its alpha, which would wrap round
        // in a byte.
        const int clear = 255 - flat[i + 3];  // colour is premultiplied
        for (size_t c = 0; c < 3; ++c) flat[i + c] = static_cast<uint8_t>(std::min(255, flat[i + c] + clear));
        flat[i + 3] = 255;
    }
    return Image::create(image->pixelWidth(), image->pixelHeight(), std::move(flat), image->scale(),
                         image->orientation());
}

}  // namespace

// These are references to the struct's fields, so a new size is visible everywhere at once, and a
// reset has to assign into the struct rather than replace it.
const int& imageWidth = engine.imageWidth;
const int& imageHeight = engine.imageHeight;
const int& viewWidth = engine.viewWidth;
const int& viewHeight = engine.viewHeight;

// Tests whichever frame buffer is bound at the time. A status without a case of its own gives
// false and prints nothing.
bool checkFramebufferStatus() {
    switch (glCheckFramebufferStatus(GL_FRAMEBUFFER)) {
        case GL_FRAMEBUFFER_COMPLETE:
            return true;
        case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
            printLine("Framebuffer incomplete,incomplete attachment");
            return false;
        case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
            printLine("Framebuffer incomplete,missing attachment");
            return false;
        case GL_FRAMEBUFFER_UNSUPPORTED:
            printLine("Unsupported framebuffer format");
            return false;
        default:
            return false;
    }
}

ES2Renderer::ES2Renderer(WorkingImageFile file) : workingImageFile_(std::move(file)) {}

// Construction stores the file alone; the steps that can fail are in init, and a failure there
// destroys the half-made renderer and returns null.
std::unique_ptr<ES2Renderer> ES2Renderer::create(WorkingImageFile file) {
    std::unique_ptr<ES2Renderer> renderer(new ES2Renderer(std::move(file)));
    if (!renderer->init()) return nullptr;
    return renderer;
}

bool ES2Renderer::init() {
    // One renderer per run: its picture starts empty, and its view is not laid out yet.
    engine = EngineValues{};
    // No screen buffer exists yet; resizeFromLayer reads the real size back from GL.
    m_backingWidth = -1;
    m_backingHeight = -1;
    zoomInView = 1;
    wrap = std::make_unique<WrapManager>();
    wrap->rubber_init(1.0f, 1.0f, divisions, divisions);
    isWarping = false;
    zoomImage = 1;
    xImage = 0;
    yImage = 0;

    // The context must be current before the first texture, buffer or program below is made.
    m_context = GLContext::shared();
    if (!m_context || !m_context->makeCurrent()) {
        logLine("Renderer: no OpenGL ES 2.0 context");
        return false;
    }

    // Not tiled: the tiled form needs the image size, which is still 0 here.
    setBufferSecondTexture("tint.png", false);
    // Decoded once for four textures, which stand in until makeWorkingTextures replaces them with
    // a picture's.
    const ImagePtr trans = bundleImage("trans.png");
    presentTexture_ = GLTexture::textureWithImage(trans);
    bufferTexture_ = GLTexture::textureWithImage(trans);
    preOpacityTexture_ = GLTexture::textureWithImage(trans);
    passTexture_ = GLTexture::textureWithImage(trans);
    spinTexture_ = bundleTexture("proc.png");

    FrameBufferUtils::Create(m_snapshotFrameBuffer, imageWidth, imageHeight);
    FrameBufferUtils::UseRenderBuffer(m_snapshotFrameBuffer);

    non_program = std::make_unique<MultiProgram>();
    non_program->loadWithShaderName("no_effect");
    non_program->setDefaults(imageWidth, imageHeight);
    blend_program = std::make_unique<MultiProgram>();
    blend_program->loadWithShaderName("blend");
    blend_program->setDefaults(imageWidth, imageHeight);
    // The same source as blend_program, with a define put in front, so one shader file yields both
    // variants. The define comes before the whole text, so that file cannot begin with a #version
    // line, which GLSL wants first.
    plainBlendProgram_ = std::make_unique<MultiProgram>();
    std::string blendText;
    if (paths::readFile(Bundle::pathForResource("blend", "fsh"), blendText))
        plainBlendProgram_->loadWithShaderString("#define WITHOUT_MASKS\n" + blendText);
    plainBlendProgram_->setDefaults(imageWidth, imageHeight);
    m_program = EffectRegistry::makePlain();
    if (m_program) m_program->setDefaults(imageWidth, imageHeight);

    initGeometry();
    // Also set here, so that a renderer drawing offscreen without a view blends the same way.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The source factor is one because colours are premultiplied; multiplying by alpha again would
    // darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

ES2Renderer::~ES2Renderer() {
    // GL names are deleted in the current context, so this comes before every release below. The
    // programs and textures are reset by hand here while that still holds.
    if (m_context) m_context->makeCurrent();
    if (frameBuffer) glDeleteFramebuffers(1, &frameBuffer);
    if (renderBuffer) glDeleteRenderbuffers(1, &renderBuffer);
    if (depthRenderbuffer) glDeleteRenderbuffers(1, &depthRenderbuffer);
    m_program.reset();
    non_program.reset();
    blend_program.reset();
    plainBlendProgram_.reset();
    bufferUIImage.reset();
    removeTextures();
    passTexture_.reset();
    removeBuffers();
    spinTexture_.reset();
    bufferSecondTexture_.reset();
    hatchTextures = {};
    if (geometryBuffer[0] || geometryBuffer[1]) glDeleteBuffers(2, geometryBuffer);
    // The context is the application's; it stays for others.
}

// ---- Geometry

void ES2Renderer::initGeometry() {
    // Counts floats, not corners: four corners of four floats each.
    numVerticies = 16;
    std::copy(std::begin(kQuad), std::end(kQuad), verticies);
    numIndicies = 6;
    std::copy(std::begin(kQuadIndices), std::end(kQuadIndices), indicies);
    glGenBuffers(2, geometryBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, geometryBuffer[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof(verticies), verticies, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometryBuffer[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indicies), indicies, GL_DYNAMIC_DRAW);
}

// The two buffers are the renderer's alone; binding them again costs nothing and keeps a draw of other code
// (a test's or a benchmark's helper) from leaving the renderer drawing from foreign buffers.
void ES2Renderer::bindGeometry() {
    glBindBuffer(GL_ARRAY_BUFFER, geometryBuffer[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometryBuffer[1]);
}

// Puts the plain quad back after updateVertex has filled the same buffers with the warp mesh. The
// quad's own arrays are untouched by that, so they can be uploaded again as they are.
void ES2Renderer::UpdateGeometry() {
    numVerticies = 16;
    numIndicies = 6;
    bindGeometry();
    glBufferData(GL_ARRAY_BUFFER, sizeof(verticies), verticies, GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indicies), indicies, GL_DYNAMIC_DRAW);
}

// Loads the warp mesh in place of the quad. Both counts are of single values, so they are
// multiplied by 4 bytes for a vertex value and 2 for an index.
void ES2Renderer::updateVertex() {
    numVerticies = wrap->geometryNumber();
    numIndicies = wrap->indexNumber();
    bindGeometry();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(numVerticies) * 4, wrap->geometry(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(numIndicies) * 2, wrap->indices(),
                 GL_DYNAMIC_DRAW);
}

// ---- Screen frame buffer

bool ES2Renderer::resizeFromLayer(GLLayer& layer) {
    // Builds the screen buffer afresh on every call, as its storage belongs to one layer at one
    // size. The old names are deleted first and set to 0, which the destructor's tests read as
    // nothing to delete.
    m_context->makeCurrent();
    if (frameBuffer) glDeleteFramebuffers(1, &frameBuffer);
    if (renderBuffer) glDeleteRenderbuffers(1, &renderBuffer);
    if (depthRenderbuffer) glDeleteRenderbuffers(1, &depthRenderbuffer);
    frameBuffer = renderBuffer = depthRenderbuffer = 0;

    layer_ = &layer;
    glGenFramebuffers(1, &frameBuffer);
    glGenRenderbuffers(1, &renderBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderBuffer);
    // Storage goes to the bound colour buffer, so the binding comes first. The size must also be
    // read back before the depth buffer is bound, because the query answers for the bound one.
    m_context->renderbufferStorage(layer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderBuffer);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &m_backingWidth);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &m_backingHeight);

    glGenRenderbuffers(1, &depthRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRenderbuffer);
    // OpenGL ES 2.0 requires attachments of equal size, so the depth buffer takes the size just
    // read.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, m_backingWidth, m_backingHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRenderbuffer);

    checkFramebufferStatus();  // only reported
    // The screen's pixels per point: the layer's scale stands for the handheld's screen-mode test.
    retina = layer.contentsScale() >= 2.0 ? 2 : 1;
    setupGLView(layer.bounds());

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

// Keeps whole points: a height of 480.5 is stored as 480.
void ES2Renderer::setupGLView(Size size) {
    engine.viewWidth = static_cast<int>(size.width);
    engine.viewHeight = static_cast<int>(size.height);
}

// ---- Textures

void ES2Renderer::setBufferSecondTexture(const std::string& name, bool tiled) {
    setBufferSecondTexture2(bundleImage(name), tiled);
}

void ES2Renderer::setBufferSecondTexture2(const ImagePtr& image, bool tiled) {
    // The tiled form is made for the current image size, so a tiled texture has to be set again
    // after that size changes.
    bufferSecondTexture_ = tiled ? GLTexture::textureWithTile(image, static_cast<float>(imageWidth),
                                                              static_cast<float>(imageHeight))
                                 : GLTexture::textureWithImage(image);
}

// Leaves passTexture_ alone; makeWorkingTextures overwrites it and the destructor releases it
// separately.
void ES2Renderer::removeTextures() {
    presentTexture_.reset();
    bufferTexture_.reset();
    preOpacityTexture_.reset();
}

void ES2Renderer::removeBuffers() {
    FrameBufferUtils::Unbind(m_snapshotFrameBuffer);
    FrameBufferUtils::Destroy(m_snapshotFrameBuffer);
}

void ES2Renderer::loadHatch(const std::array<const char*, 5>& names) {
    // Drops the earlier set first, so one set of five is held at a time. The flag is raised after
    // that, because removeHatch lowers it.
    removeHatch();
    needHatch = true;
    for (size_t i = 0; i < names.size(); ++i) hatchTextures[i] = bundleTexture(names[i]);
}

void ES2Renderer::useHatch() { loadHatch({"hatch0.png", "hatch1.png", "hatch2.png", "hatch3.png", "hatch4.png"}); }

void ES2Renderer::useHatch2() {
    loadHatch({"gatch01.png", "gatch02.png", "gatch03.png", "gatch04.png", "gatch05.png"});
}

void ES2Renderer::removeHatch() {
    if (!needHatch) return;
    needHatch = false;
    hatchTextures = {};
}

// ---- The working image

void ES2Renderer::makeWorkingTextures(const ImagePtr& image) {
    // The four textures start as the same picture, so an effect that has not drawn yet leaves the
    // original in each.
    auto textures = GLTexture::texturesWithImage(image, 4);
    presentTexture_ = std::move(textures[0]);
    bufferTexture_ = std::move(textures[1]);
    preOpacityTexture_ = std::move(textures[2]);
    passTexture_ = std::move(textures[3]);
    composite_ = CompositeState{};  // the working image and the effect's result are one picture: shown as it is
}

void ES2Renderer::installInput() {
    m_program.reset();  // the old effect's controls go before the new one exists
    m_program = EffectRegistry::makeInput();
    if (!m_program) return;
    // The sizes are read here, so callers must store the new image size before installing.
    m_program->setDefaults(imageWidth, imageHeight);
    m_program->setRenderer(this);
}

// Keeps the flattened picture in memory, then writes and shows it in parallel. The worker touches
// just the file, the image and two local variables, while all GL work stays on the calling thread.
void ES2Renderer::openImage(const ImagePtr& photo, bool resetZoom) {
    if (!photo) {
        logLine("Open: no image");
        return;
    }
    const ImagePtr image = overWhite(photo);
    workingImage_ = image;
    // The file is written while the textures are made and the first frame is drawn; it holds the picture before
    // open returns, so nothing reads a stale one.
    std::string error;
    bool kept = false;
    auto write = [&] { kept = workingImageFile_.write(image, &error); };
    // Declared after the variables the worker writes, so it is destroyed before them. A jthread
    // joins on destruction, so even an exception while showing cannot leave the worker writing to
    // dead variables.
    std::jthread writer;
    try {
        writer = std::jthread(write);
    } catch (const std::system_error&) {
        write();  // no thread to be had: written here instead
    }
    showOpenedImage(image, resetZoom);
    // The join comes before kept and error are read, which rules out a race. No thread is joinable
    // when the write already ran on this one.
    if (writer.joinable()) writer.join();
    if (!kept) tellNotKept("opened picture", error);
}

// Replaces all state that depends on the picture, in a fixed order: old textures and buffers go,
// the new size is stored, then programs, snapshot buffer, effect, masks and warp take it up. The
// frame is drawn last, once the zoom is known.
void ES2Renderer::showOpenedImage(const ImagePtr& image, bool resetZoom) {
    m_context->makeCurrent();
    // A warp made on the old picture must not bend the new one, so the mesh is started again.
    if (isWarping) {
        isWarping = false;
        wrap->rubber_init(1.0f, 1.0f, divisions, divisions);
    }
    if (resetZoom) {  // as resetView does, without its frame of the picture being replaced
        zoomImage = 1;
        xImage = 0;
        yImage = 0;
    }
    engine.imageWidth = static_cast<int>(image->size().width);
    engine.imageHeight = static_cast<int>(image->size().height);
    removeTextures();
    removeBuffers();
    makeWorkingTextures(image);
    non_program->setDefaults(imageWidth, imageHeight);
    blend_program->setDefaults(imageWidth, imageHeight);
    plainBlendProgram_->setDefaults(imageWidth, imageHeight);
    FrameBufferUtils::Create(m_snapshotFrameBuffer, imageWidth, imageHeight);
    FrameBufferUtils::UseRenderBuffer(m_snapshotFrameBuffer);
    installInput();

    const float w = static_cast<float>(imageWidth), h = static_cast<float>(imageHeight);
    if (maskManagerView_) maskManagerView_->reset(w, h);
    if (brushMaskManagerView_) brushMaskManagerView_->reset(w, h);
    wrap->reset(w, h);

    // Before the view's first layout its size is unknown: the picture is then taken at one pixel per point
    // rather than divided by a size of 10 points or less.
    double a = 1, b = 1;
    if (viewHeight > 10 && imageHeight > viewHeight - 10) a = static_cast<double>(imageHeight) / (viewHeight - 10);
    if (viewWidth > 10 && imageWidth > viewWidth - 10) b = static_cast<double>(imageWidth) / (viewWidth - 10);
    // The larger ratio wins, so both sides fit with 10 points to spare. A 1600 x 1200 picture in a
    // 320 x 480 view gives 1600 / 310 = 5.16 against 1200 / 470 = 2.55, and 5.16 is kept. A
    // picture that already fits keeps 1 and is not enlarged.
    zoomInView = static_cast<float>(a > b ? a : b);
    render();
}

// Shows a picture without making it the kept one: workingImage_ and its file stay as they were,
// and the masks are not reset.
void ES2Renderer::setImage(const ImagePtr& image, bool resetZoom) {
    if (!image) {
        logLine("Set image: no image");
        return;
    }
    m_context->makeCurrent();
    // resetView draws a frame, so it runs while the old textures still exist.
    if (resetZoom) resetView();
    removeTextures();
    engine.imageWidth = static_cast<int>(image->size().width);
    engine.imageHeight = static_cast<int>(image->size().height);
    makeWorkingTextures(image);
    installInput();
    renderImage(false);
}

// Memory is updated before the file, so a failed write still leaves the new picture as the working
// image and leads to the alert. The write runs on the calling thread.
void ES2Renderer::keepWorkingImage(const ImagePtr& image, const std::string& what) {
    workingImage_ = image;
    std::string error;
    if (!workingImageFile_.write(image, &error)) tellNotKept(what, error);
}

void ES2Renderer::tellNotKept(const std::string& what, const std::string& error) {
    // The alert goes through links_, so without them the failure is not shown.
    if (!links_) return;
    // The picture stays open and in memory; the person must know it is not on disk.
    links_->alert("Edit Not Kept",
                  "The " + what + " could not be written to " + workingImageFile_.path() + " (" + error +
                      "). The picture stays open: save or share it before you close Vistelune.",
                  "Ok");
}

// Replaces one of the working textures; the others keep the picture they had.
void ES2Renderer::updateTexture(const ImagePtr& image) { presentTexture_ = GLTexture::textureWithImage(image); }

bool ES2Renderer::validateProgram(uint32_t program) {
    // GL validates against its current state, so the result holds for the textures and uniforms
    // set at this moment.
    glValidateProgram(program);
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    if (logLength > 0) {
        std::string log(static_cast<size_t>(logLength), '\0');
        glGetProgramInfoLog(program, logLength, &logLength, log.data());
    }
    GLint status = 0;
    glGetProgramiv(program, GL_VALIDATE_STATUS, &status);
    return status != 0;
}

}  // namespace vl
