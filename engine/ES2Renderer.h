#pragma once

// The centre of the image engine: the GL context, the working image's textures and file, the screen and
// offscreen frame buffers, the current effect with the screen and composite programs, the shared geometry
// and the warp grid. Frames are drawn on demand: every operation that changes the picture renders and
// presents before it returns. Main thread only.
//
// The class is split over a few source files by concern: set-up and working image (ES2Renderer.cpp), the
// passes (ES2RendererPasses.cpp), the dispatch (ES2RendererDispatch.cpp) and the view gestures
// (ES2RendererGestures.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ColorMatchDelegate.h"
#include "engine/CompositeState.h"
#include "engine/FrameBuffer.h"
#include "engine/Matrix4.h"
#include "engine/WorkingImageFile.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Image.h"

namespace vl {

class BrushMaskPanel;
class EAGLView;
class GLContext;
class GLLayer;
class GLTexture;
class Effect;
class MultiProgram;
class RendererLinks;
class ShapeMaskPanel;
class View;
class WrapManager;

// Engine-wide values: the working image's size in pixels (0 until the first picture), the GL view's size
// in points, and the warp grid's cells per side. Only the renderer writes them.
extern const int& imageWidth;
extern const int& imageHeight;
extern const int& viewWidth;
extern const int& viewHeight;
inline constexpr int divisions = 32;

// True when the bound frame buffer is complete; otherwise prints the reason on standard output.
bool checkFramebufferStatus();

class ES2Renderer : public ColorMatchDelegate {
public:
    // Null when no OpenGL ES 2.0 context can be made current. Every new or applied working image is written
    // to file.
    static std::unique_ptr<ES2Renderer> create(WorkingImageFile file = WorkingImageFile::inDocuments());
    ~ES2Renderer() override;
    ES2Renderer(const ES2Renderer&) = delete;
    ES2Renderer& operator=(const ES2Renderer&) = delete;

    // ---- Geometry (two buffers bound once for the whole run)
    void initGeometry();
    void UpdateGeometry();  // the unit quad
    void updateVertex();    // the warp mesh

    // ---- Screen frame buffer
    // Rebuilds the screen buffer at the layer's pixel size; the layer (owned by the GL view) gets every frame.
    bool resizeFromLayer(GLLayer& layer);
    void setupGLView(Size size);

    // ---- Textures
    void setBufferSecondTexture(const std::string& name, bool tiled);
    void setBufferSecondTexture2(const ImagePtr& image, bool tiled);
    void removeTextures();
    void removeBuffers();
    void useHatch();
    void useHatch2();
    void removeHatch();

    // ---- The working image
    // Makes photo the working image, laid on white where it is not opaque.
    void openImage(const ImagePtr& photo, bool resetZoom);
    void setImage(const ImagePtr& image, bool resetZoom);
    void updateTexture(const ImagePtr& image);
    static bool validateProgram(uint32_t program);

    // ---- Passes
    // final NO: the effect passes, then the composite; YES: the composite alone, read back.
    void renderImage(bool final);
    // Every effect pass, 1 to n; answers n.
    int renderPasses();
    void renderDouble(bool flag, int pass);
    // The composite, then the screen pass. On screen the screen pass mixes the two pictures itself; a final
    // render composites the whole image and reads it back.
    void renderOpacity(bool final);
    // The screen pass and presentation: the last composite through the zoom and the pan.
    void render();
    // The last composite at the image's size, into presentTexture and read back; null without a picture.
    ImagePtr renderComposite();
    // One brush dab at (maskX, maskY), then the fitted view.
    void renderMask();
    // Runs program once over image; the read-back result (null without a picture size).
    ImagePtr renderToUIImage(const ImagePtr& image, MultiProgram& program);
    // A fully transparent image of the same size.
    static ImagePtr whiteImage(const ImagePtr& image);

    // ---- Dispatch by mode name (nullopt: "INPUT")
    bool loadShaders(std::optional<std::string_view> name, View* parent);
    void setEffect(std::optional<std::string_view> name, View* parent);

    // ---- Apply, share and the colour-transfer worker
    // Bakes what the screen shows into the working image and its file (with the crop view up: opens the crop).
    void apply();
    // The final composite as an image item in the sharing sheet shown in view; outlines come back meanwhile.
    void saveImage(View* view);
    // Starts a worker recolouring the working image towards photo; the overlay shows until it is back.
    void setSecondImage(const PhotoPtr& photo) override;
    // The worker's result (null when there was none) on the main thread.
    void doneLoading(const ImagePtr& result);
    void generateLab();
    void generateBump();
    void generateBlur();
    void generateGradient();
    // The photo-album completion alert.
    void imageDidFinishSavingWithError(const ImagePtr& image, bool failed);

    // ---- View gestures
    void doubleTap();
    void resetView();
    void pinch(float step);
    void checkMask(float x, float y);
    void checkWarp(float x, float y);
    void checkBrushMask(float x, float y);
    void moveImage(float dx, float dy);
    void moveMask(float dx, float dy);
    void onShowBrushMaskView(bool shown);
    void onShowMaskView();

    // ---- Properties
    // The last composite drawn at the image's size (by a final render); right after an open, the opened image.
    std::shared_ptr<GLTexture> presentTexture() const { return presentTexture_; }
    void setPresentTexture(std::shared_ptr<GLTexture> t) { presentTexture_ = std::move(t); }
    std::shared_ptr<GLTexture> preOpacityTexture() const { return preOpacityTexture_; }
    void setPreOpacityTexture(std::shared_ptr<GLTexture> t) { preOpacityTexture_ = std::move(t); }
    std::shared_ptr<GLTexture> bufferTexture() const { return bufferTexture_; }
    void setBufferTexture(std::shared_ptr<GLTexture> t) { bufferTexture_ = std::move(t); }
    std::shared_ptr<GLTexture> bufferSecondTexture() const { return bufferSecondTexture_; }
    void setBufferSecondTexture(std::shared_ptr<GLTexture> t) { bufferSecondTexture_ = std::move(t); }
    std::shared_ptr<GLTexture> spinTexture() const { return spinTexture_; }
    void setSpinTexture(std::shared_ptr<GLTexture> t) { spinTexture_ = std::move(t); }
    // The GL view that made the renderer (not owned: the view owns the renderer).
    EAGLView* parentView() const { return parentView_; }
    void setParentView(EAGLView* view) { parentView_ = view; }
    // The two mask panels, not owned; null until the main screen links them.
    ShapeMaskPanel* maskManagerView() const { return maskManagerView_; }
    void setMaskManagerView(ShapeMaskPanel* panel) { maskManagerView_ = panel; }
    BrushMaskPanel* brushMaskManagerView() const { return brushMaskManagerView_; }
    void setBrushMaskManagerView(BrushMaskPanel* panel) { brushMaskManagerView_ = panel; }
    // The sharing sheet, alerts and the crop view, not owned; null until the shell links them.
    RendererLinks* links() const { return links_; }
    void setLinks(RendererLinks* links) { links_ = links; }

    // ---- State, read by the shell, apply and share, and tests
    const WorkingImageFile& workingImageFile() const { return workingImageFile_; }
    // The working image as last opened or applied: what the crop and the colour transfer start from, also when
    // its file could not be written. Null before the first picture.
    ImagePtr workingImage() const { return workingImage_; }
    Effect* currentEffect() const { return m_program.get(); }
    WrapManager& warpGrid() const { return *wrap; }
    ImagePtr lastReadBack() const { return bufferUIImage; }
    float getZoomImage() const { return zoomImage; }
    float getZoomInView() const { return zoomInView; }
    float getXImage() const { return xImage; }
    float getYImage() const { return yImage; }
    bool getIsWarping() const { return isWarping; }
    bool getIsCroping() const { return isCroping; }
    bool getNeedHatch() const { return needHatch; }
    bool getIsBrushMasking() const { return isBrushMasking; }
    float getUsingBrushmasking() const { return usingBrushmasking; }
    bool getShowSpinnerRender() const { return showSpinnerRender; }
    void setShowSpinnerRender(bool on) { showSpinnerRender = on; }
    int getRetina() const { return retina; }
    int getNumIndicies() const { return numIndicies; }
    int backingWidth() const { return m_backingWidth; }
    int backingHeight() const { return m_backingHeight; }
    const FrameBuffer& snapshotFrameBuffer() const { return m_snapshotFrameBuffer; }

private:
    explicit ES2Renderer(WorkingImageFile file);
    bool init();
    void makeWorkingTextures(const ImagePtr& image);
    void loadHatch(const std::array<const char*, 5>& names);
    // An offscreen pass: the image-sized frame buffer bound with target as its colour (cleared when asked),
    // then, once the caller has put the program in use with its own uniforms, the source on unit 0, the
    // image-sized projection, modelview and the draw.
    void beginOffscreen(const GLTexture* target, bool clear);
    void drawOffscreen(MultiProgram& program, const mat4& modelview);
    void installInput();
    // The composite as the effect and the panels ask for it now.
    CompositeState compositeState(bool final) const;
    GLTexture* brushMaskTexture() const;
    // Mixes the working image and the effect's result by c into the bound target, placed by the matrices.
    void drawComposite(const CompositeState& c, const mat4& modelview, const mat4& projection);
    void bindGeometry();
    void drawElements();
    // Keeps image as the working image in memory and in its file; a file that cannot be written is told in an
    // alert, what naming the picture ("applied edit").
    void keepWorkingImage(const ImagePtr& image, const std::string& what);
    // The alert for a working image that could not be written, and why.
    void tellNotKept(const std::string& what, const std::string& error);
    // openImage's GL side: the working textures, the effect reset to INPUT, the view fitted, the first frame.
    void showOpenedImage(const ImagePtr& image, bool resetZoom);
    // The worker's body: reads only the working image it is given and the photo; hands back through the main
    // queue.
    static void myMethod(ES2Renderer* renderer, std::weak_ptr<bool> alive, const ImagePtr& source,
                         const RowStreamer& decodePhoto);

    WorkingImageFile workingImageFile_;
    ImagePtr workingImage_;

    std::unique_ptr<Effect> m_program;
    std::unique_ptr<MultiProgram> non_program;
    std::unique_ptr<MultiProgram> blend_program;
    std::unique_ptr<MultiProgram> plainBlendProgram_;  // "blend" without the mask arithmetic, when no mask limits
    CompositeState composite_;  // what the last composite mixed by; the screen pass draws with it
    GLContext* m_context = nullptr;  // the application's one context
    GLLayer* layer_ = nullptr;       // the GL view's layer, owned by the view
    int m_backingWidth = -1;
    int m_backingHeight = -1;
    uint32_t frameBuffer = 0;
    uint32_t renderBuffer = 0;
    uint32_t depthRenderbuffer = 0;
    FrameBuffer m_snapshotFrameBuffer;
    ImagePtr bufferUIImage;
    bool shouldShowSpinner = false;
    bool showSpinnerRender = false;
    std::array<std::shared_ptr<GLTexture>, 5> hatchTextures;  // units 2 to 6 while needHatch
    float zoomImage = 1;
    float zoomInView = 1;
    float xImage = 0;
    float yImage = 0;
    float verticies[16] = {};
    uint16_t indicies[6] = {};
    uint32_t geometryBuffer[2] = {};
    int numVerticies = 0;
    int numIndicies = 0;
    bool needHatch = false;
    bool isWarping = false;
    bool isCroping = false;
    bool isBrushMasking = false;
    std::unique_ptr<WrapManager> wrap;
    float maskX = 0;
    float maskY = 0;
    float usingBrushmasking = 0;
    int retina = 1;
    std::shared_ptr<GLTexture> presentTexture_;
    std::shared_ptr<GLTexture> bufferTexture_;
    std::shared_ptr<GLTexture> bufferSecondTexture_;
    std::shared_ptr<GLTexture> spinTexture_;
    std::shared_ptr<GLTexture> preOpacityTexture_;
    // Takes turns with preOpacityTexture_ from pass 2 on, so no pass samples its own target.
    std::shared_ptr<GLTexture> passTexture_;
    EAGLView* parentView_ = nullptr;
    ShapeMaskPanel* maskManagerView_ = nullptr;
    BrushMaskPanel* brushMaskManagerView_ = nullptr;
    RendererLinks* links_ = nullptr;
    // Workers' hand-backs check it, so a result arriving after the renderer has gone is dropped.
    std::shared_ptr<bool> aliveToken_ = std::make_shared<bool>(true);
};

}  // namespace vl
