#include "engine/MultiProgram.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/Base64.h"
#include "engine/ShaderCache.h"
#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/services/Aes.h"

namespace vl {

MultiProgram::MultiProgram() = default;

MultiProgram::~MultiProgram() { destroyShader(); }

void MultiProgram::loadWithShaderName(const std::string& name) {
    m_VertexShaderId = loadShaderShaderName(GL_VERTEX_SHADER, "OruTextureShader");
    m_FragmentShaderId = loadShaderShaderName(GL_FRAGMENT_SHADER, name);
    m_programId = createProgram(m_VertexShaderId, m_FragmentShaderId);
}

void MultiProgram::loadWithShaderString(const char* text) {
    m_VertexShaderId = loadShaderShaderName(GL_VERTEX_SHADER, "OruTextureShader");
    m_FragmentShaderId = loadShaderShaderString(GL_FRAGMENT_SHADER, text);
    m_programId = createProgram(m_VertexShaderId, m_FragmentShaderId);
}

void MultiProgram::loadWithShaderString(const std::string& text) { loadWithShaderString(text.c_str()); }

float MultiProgram::getTotalPasses() { return 1.0f; }

void MultiProgram::setCurrentPass(int pass) { actualPass = pass; }

void MultiProgram::putValues() {
    // A uniform the program lacks is skipped: GL would flag even location -1 when no program is in use.
    if (int width = getUniformHandler("width"); width >= 0) glUniform1f(width, imgWidth);
    if (int height = getUniformHandler("height"); height >= 0) glUniform1f(height, imgHeight);
}

void MultiProgram::setDefaults(int width, int height) {
    imgWidth = static_cast<float>(width);
    imgHeight = static_cast<float>(height);
}

std::string MultiProgram::decode(const char* text) {
    auto bytes = text ? Base64::decode(text, static_cast<int>(std::strlen(text))) : std::nullopt;
    if (!bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

std::string MultiProgram::decodex(const char* text) {
    auto bytes = text ? Base64::decode(text, static_cast<int>(std::strlen(text))) : std::nullopt;
    if (!bytes) return {};
    auto plain = Aes::decrypt(Settings::string("shaderPassphrase"), bytes->data(), bytes->size());
    if (!plain) return {};
    return std::string(plain->begin(), plain->end());
}

void MultiProgram::useProgram() { glUseProgram(m_programId); }

uint32_t MultiProgram::createProgram(uint32_t vertexShaderId, uint32_t fragmentShaderId) {
    GLuint program = glCreateProgram();
    if (program == 0) return 0;
    // Attaching 0 is an error GL records and ignores; the link then fails, as it must.
    if (vertexShaderId) glAttachShader(program, vertexShaderId);
    if (fragmentShaderId) glAttachShader(program, fragmentShaderId);
    glBindAttribLocation(program, 0, "Position");
    glBindAttribLocation(program, 1, "TextureCoordIn");
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == 0) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void MultiProgram::deleteShader(uint32_t& shader) {
    if (shader != 0 && !ShaderCache::holds(shader)) glDeleteShader(shader);
    shader = 0;
}

void MultiProgram::destroyShader() {
    deleteShader(m_VertexShaderId);
    deleteShader(m_FragmentShaderId);
    if (m_programId != 0) glDeleteProgram(m_programId);
    m_programId = 0;
}

int MultiProgram::getAttributeHandler(const std::string& name) {
    return m_programId ? glGetAttribLocation(m_programId, name.c_str()) : -1;
}

int MultiProgram::getUniformHandler(const std::string& name) {
    return m_programId ? glGetUniformLocation(m_programId, name.c_str()) : -1;
}

uint32_t MultiProgram::loadShaderShaderName(uint32_t type, const std::string& name) {
    const std::string path = Bundle::pathForResource(name, type == GL_VERTEX_SHADER ? "vsh" : "fsh");
    std::string source;
    if (path.empty() || !paths::readFile(path, source)) {
        if (type == GL_VERTEX_SHADER) logLine("Failed to load vertex shader");
        return 0;
    }
    return compile(type, source);
}

uint32_t MultiProgram::loadShaderShaderString(uint32_t type, const char* text) {
    if (!text) {
        if (type == GL_VERTEX_SHADER) logLine("Failed to load vertex shader");
        return 0;
    }
    return compile(type, text);
}

uint32_t MultiProgram::compile(uint32_t type, const std::string& source) {
    if (uint32_t cached = ShaderCache::find(type, source)) return cached;
    GLuint shader = glCreateShader(type);
    if (shader == 0) return 0;
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == 0) {
        glDeleteShader(shader);
        return 0;
    }
    ShaderCache::insert(type, source, shader);
    return shader;
}

}  // namespace vl
