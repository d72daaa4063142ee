#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Matrix4.h"

namespace vl {

class ES2Renderer;

// One GL program: the bundle's vertex shader "OruTextureShader" and one fragment shader from a bundle file or a
// text, with uniform lookup, a pass counter and the image size. The root of every effect.
//
// Shader objects are shared through ShaderCache: the same text is compiled once per run, and destroyShader deletes
// the program but leaves cached shaders alive. The vertex shader file is still read on every load, so a missing
// file is logged every time.
class MultiProgram {
public:
    MultiProgram();
    virtual ~MultiProgram();
    MultiProgram(const MultiProgram&) = delete;
    MultiProgram& operator=(const MultiProgram&) = delete;

    // Vertex shader from the bundle, fragment shader from the bundle file name.fsh, program linked from both
    // (even when one of them is 0, which leaves programId 0).
    void loadWithShaderName(const std::string& name);
    // The same with the fragment shader compiled from the text; a null text gives no fragment shader.
    void loadWithShaderString(const char* text);
    void loadWithShaderString(const std::string& text);
    // The same with built-in texts of the catalogue, joined in order (a prologue, then a body), each decoded
    // the way it is stored.
    void loadWithBuiltInText(std::string_view name);
    void loadWithBuiltInText(std::initializer_list<std::string_view> names);

    virtual float getTotalPasses();
    virtual void setCurrentPass(int pass);
    // "width" and "height" from the image size, on the program in use.
    virtual void putValues();
    virtual void setDefaults(int width, int height);

    // The GLSL held in a Base64 built-in text; "" when it does not decode.
    static std::string decode(const char* text);
    // The GLSL held in an enciphered built-in text (Base64 of AES-256-ECB under the "shaderPassphrase" setting),
    // with the spaces that filled its last block; "" when it does not decode.
    static std::string decodex(const char* text);
    // The GLSL of the built-in text of that name, through decode or decodex as it is stored; "" (and a log
    // line) when the catalogue has no such text.
    static std::string builtInText(std::string_view name);

    void useProgram();
    // A linked program with "Position" at 0 and "TextureCoordIn" at 1, or 0.
    uint32_t createProgram(uint32_t vertexShaderId, uint32_t fragmentShaderId);
    // Deletes the program and forgets the shaders (cached shaders stay alive for the next load); all names 0.
    void destroyShader();

    int getAttributeHandler(const std::string& name);
    int getUniformHandler(const std::string& name);

    // Sets a uniform of this program, which must be the one in use: a number, sent as the uniform's own type
    // (float, or int for samplers), or a 4 x 4 matrix. Locations are read once per linked program. A name the
    // program lacks sets nothing; it is logged once per linked program unless it is one of the engine's
    // uniforms, which any program may leave out.
    void setUniform(std::string_view name, double value);
    void setUniform(std::string_view name, const mat4& matrix);

    // A compiled shader of the type (GL_VERTEX_SHADER: name.vsh, GL_FRAGMENT_SHADER: name.fsh in the bundle), or 0.
    uint32_t loadShaderShaderName(uint32_t type, const std::string& name);
    // A shader compiled from the text, or 0 (also for a null text).
    uint32_t loadShaderShaderString(uint32_t type, const char* text);

    uint32_t programId() const { return m_programId; }
    void setProgramId(uint32_t programId) {
        m_programId = programId;
        resolvedProgram_ = 0;
    }
    ES2Renderer* renderer() const { return m_renderer; }
    void setRenderer(ES2Renderer* renderer) { m_renderer = renderer; }

    // Read access for the engine and tests.
    uint32_t vertexShaderId() const { return m_VertexShaderId; }
    uint32_t fragmentShaderId() const { return m_FragmentShaderId; }
    int currentPass() const { return actualPass; }
    float imageWidth() const { return imgWidth; }
    float imageHeight() const { return imgHeight; }

protected:
    uint32_t m_VertexShaderId = 0;
    uint32_t m_FragmentShaderId = 0;
    uint32_t m_ProgramId = 0;  // unused
    ES2Renderer* m_renderer = nullptr;  // not owned
    int actualPass = 0;
    float imgWidth = 0;
    float imgHeight = 0;
    uint32_t m_programId = 0;

private:
    struct Uniform {
        std::string name;
        int location;
        uint32_t type;
    };

    uint32_t compile(uint32_t type, const std::string& source);
    void deleteShader(uint32_t& shader);
    // The program's active uniform of that name, or null (logged once) when it has none.
    const Uniform* uniform(std::string_view name);
    void reportOnce(std::string_view name, const char* problem);

    std::string label_;                     // what was loaded, for log lines
    uint32_t resolvedProgram_ = 0;          // the program uniforms_ was read from
    std::vector<Uniform> uniforms_;         // sorted by name
    std::set<std::string, std::less<>> reported_;
};

}  // namespace vl
