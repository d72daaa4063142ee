#pragma once

#include <cstdint>
#include <string>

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

    void useProgram();
    // A linked program with "Position" at 0 and "TextureCoordIn" at 1, or 0.
    uint32_t createProgram(uint32_t vertexShaderId, uint32_t fragmentShaderId);
    // Deletes the program and forgets the shaders (cached shaders stay alive for the next load); all names 0.
    void destroyShader();

    int getAttributeHandler(const std::string& name);
    int getUniformHandler(const std::string& name);

    // A compiled shader of the type (GL_VERTEX_SHADER: name.vsh, GL_FRAGMENT_SHADER: name.fsh in the bundle), or 0.
    uint32_t loadShaderShaderName(uint32_t type, const std::string& name);
    // A shader compiled from the text, or 0 (also for a null text).
    uint32_t loadShaderShaderString(uint32_t type, const char* text);

    uint32_t programId() const { return m_programId; }
    void setProgramId(uint32_t programId) { m_programId = programId; }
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
    uint32_t compile(uint32_t type, const std::string& source);
    void deleteShader(uint32_t& shader);
};

}  // namespace vl
