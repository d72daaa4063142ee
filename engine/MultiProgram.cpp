/*
 * Builds one GL program from a vertex and a fragment shader and feeds its uniforms. The load
 * methods all end the same way: each gets two shader names through compile, which asks ShaderCache
 * before compiling, and passes them to createProgram. A shader or program name of 0 means failure
 * throughout, and later calls test for it instead of throwing. setUniform goes through a table of
 * active uniforms that is read lazily and tied to the program by resolvedProgram_, so whatever
 * changes m_programId also resets that field. GL calls need the right context current, and
 * setUniform also needs useProgram first.
 */
#include "engine/MultiProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/Base64.h"
#include "engine/ShaderCache.h"
#include "engine/ShaderTexts.h"
#include "platform/base/Bundle.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/base/Aes.h"

namespace vl {

namespace {

// The renderer's uniforms and the effect base's: every program may leave any of them out.
constexpr std::array<std::string_view, 22> kEngineUniforms = {
    "Projection",    "Modelview",     "heroTexture",   "curveTexture", "hatchTexture1", "hatchTexture2",
    "hatchTexture3", "hatchTexture4", "hatchTexture5", "width",        "height",        "opacity",
    "radius",        "mode",          "useBrush",      "maskTexture",  "invertBrush",   "drawMask",
    "ratio",         "invert",        "maskData",      "selectedMask",
};

// A linear search is enough here, because it runs only after a lookup in the program's own table
// has missed.
bool isEngineUniform(std::string_view name) {
    return std::find(kEngineUniforms.begin(), kEngineUniforms.end(), name) != kEngineUniforms.end();
}

}  // namespace

MultiProgram::MultiProgram() = default;

// Destruction makes GL calls, so the context that owns the program has to be current at that
// moment.
MultiProgram::~MultiProgram() { destroyShader(); }

void MultiProgram::loadWithShaderName(const std::string& name) {
    label_ = name;
    // Forces the uniform table to be read again even if GL gives the new program a name used
    // before.
    resolvedProgram_ = 0;
    m_VertexShaderId = loadShaderShaderName(GL_VERTEX_SHADER, "OruTextureShader");
    m_FragmentShaderId = loadShaderShaderName(GL_FRAGMENT_SHADER, name);
    m_programId = createProgram(m_VertexShaderId, m_FragmentShaderId);
}

void MultiProgram::loadWithShaderString(const char* text) {
    label_ = "a shader text";
    resolvedProgram_ = 0;
    m_VertexShaderId = loadShaderShaderName(GL_VERTEX_SHADER, "OruTextureShader");
    m_FragmentShaderId = loadShaderShaderString(GL_FRAGMENT_SHADER, text);
    m_programId = createProgram(m_VertexShaderId, m_FragmentShaderId);
}

// Passes through a C string, so the text ends at its first NUL character.
void MultiProgram::loadWithShaderString(const std::string& text) { loadWithShaderString(text.c_str()); }

void MultiProgram::loadWithBuiltInText(std::string_view name) { loadWithBuiltInText({name}); }

// Joins the texts into one source before compiling, since GL sees a single fragment shader. A name
// that yields no text adds nothing to the source but still appears in the label.
void MultiProgram::loadWithBuiltInText(std::initializer_list<std::string_view> names) {
    std::string text, label;
    for (std::string_view name : names) {
        text += builtInText(name);
        // The names "a" and "b" give the label "a+b".
        if (!label.empty()) label += '+';
        label += name;
    }
    loadWithShaderString(text);
    // Has to follow the load, which sets its own generic label. Problems found later by setUniform
    // are then logged under the catalogue names.
    label_ = label;
}

float MultiProgram::getTotalPasses() { return 1.0f; }

void MultiProgram::setCurrentPass(int pass) { actualPass = pass; }

// Both names are engine uniforms, so a program that declares neither is skipped without a log
// line.
void MultiProgram::putValues() {
    setUniform("width", imgWidth);
    setUniform("height", imgHeight);
}

void MultiProgram::setDefaults(int width, int height) {
    imgWidth = static_cast<float>(width);
    imgHeight = static_cast<float>(height);
}

// The result is built from the byte range, not from a terminated string, so its length is exactly
// what was decoded. Null text gives "" just as undecodable text does.
std::string MultiProgram::decode(const char* text) {
    auto bytes = text ? Base64::decode(text, static_cast<int>(std::strlen(text))) : std::nullopt;
    if (!bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

// Undoes the storage steps in reverse: Base64 first, then the cipher over the raw bytes. A failure
// in either step gives "".
std::string MultiProgram::decodex(const char* text) {
    auto bytes = text ? Base64::decode(text, static_cast<int>(std::strlen(text))) : std::nullopt;
    if (!bytes) return {};
    auto plain = Aes::decrypt(Settings::string("shaderPassphrase"), bytes->data(), bytes->size());
    if (!plain) return {};
    return std::string(plain->begin(), plain->end());
}

std::string MultiProgram::builtInText(std::string_view name) {
    for (const ShaderTextEntry& entry : shaderTexts()) {
        if (entry.name != name) continue;
        // The stored form picks the decoder, so callers can mix forms freely in one joined text.
        switch (entry.form) {
            case ShaderTextForm::Plain:
                return entry.text;
            case ShaderTextForm::Base64:
                return decode(entry.text);
            case ShaderTextForm::Enciphered:
                return decodex(entry.text);
        }
    }
    logLine("No built-in shader text " + std::string(name));
    return {};
}

void MultiProgram::useProgram() { glUseProgram(m_programId); }

// Takes shader names without owning them: neither success nor failure deletes a shader here.
uint32_t MultiProgram::createProgram(uint32_t vertexShaderId, uint32_t fragmentShaderId) {
    GLuint program = glCreateProgram();
    if (program == 0) return 0;
    // Attaching 0 is an error GL records and ignores; the link then fails, as it must.
    if (vertexShaderId) glAttachShader(program, vertexShaderId);
    if (fragmentShaderId) glAttachShader(program, fragmentShaderId);
    // Attribute locations take effect only at link time, so both bindings must come before
    // glLinkProgram. Vertex setup can then use 0 and 1 for every program built here.
    glBindAttribLocation(program, 0, "Position");
    glBindAttribLocation(program, 1, "TextureCoordIn");
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status == 0) {
        // A program that failed to link is deleted at once, so the 0 returned leaves nothing for
        // the caller to free.
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Takes the member by reference so that the name is cleared whether or not the object is deleted.
// A cached shader must survive, because later loads of the same text receive the same name.
void MultiProgram::deleteShader(uint32_t& shader) {
    if (shader != 0 && !ShaderCache::holds(shader)) glDeleteShader(shader);
    shader = 0;
}

void MultiProgram::destroyShader() {
    deleteShader(m_VertexShaderId);
    deleteShader(m_FragmentShaderId);
    if (m_programId != 0) glDeleteProgram(m_programId);
    m_programId = 0;
    resolvedProgram_ = 0;  // GL may hand the same name to the next program
}

// Returns -1 without a program, the value GL itself uses for a name it cannot find.
int MultiProgram::getAttributeHandler(const std::string& name) {
    return m_programId ? glGetAttribLocation(m_programId, name.c_str()) : -1;
}

int MultiProgram::getUniformHandler(const std::string& name) {
    return m_programId ? glGetUniformLocation(m_programId, name.c_str()) : -1;
}

// Rebuilds the table when the program has changed, then does a binary search. The pointer returned
// refers into uniforms_, so it holds only until the next rebuild; callers use it at once and don't
// keep it.
const MultiProgram::Uniform* MultiProgram::uniform(std::string_view name) {
    if (m_programId == 0) return nullptr;
    if (resolvedProgram_ != m_programId) {
        resolvedProgram_ = m_programId;
        uniforms_.clear();
        // Clearing this too lets a missing name be logged again for the new program.
        reported_.clear();
        GLint count = 0, longest = 0;
        glGetProgramiv(m_programId, GL_ACTIVE_UNIFORMS, &count);
        glGetProgramiv(m_programId, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
        // At least one character, so the buffer is valid even when the program has no active
        // uniforms. The reported longest length includes the terminating NUL.
        std::string buffer(static_cast<size_t>(std::max(longest, 1)), '\0');
        for (GLint i = 0; i < count; ++i) {
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(m_programId, static_cast<GLuint>(i), longest, &length, &size, &type, buffer.data());
            std::string uniformName(buffer.data(), static_cast<size_t>(length));
            // An array is set through its first element.
            if (uniformName.ends_with("[0]")) uniformName.resize(uniformName.size() - 3);
            const int location = glGetUniformLocation(m_programId, uniformName.c_str());
            // Active uniforms can lack a location, as built-in ones do; those can't be set and are
            // left out.
            if (location >= 0) uniforms_.push_back({std::move(uniformName), location, type});
        }
        // The order must match the comparison used by lower_bound below, or names that are present
        // would be missed.
        std::sort(uniforms_.begin(), uniforms_.end(), [](const Uniform& a, const Uniform& b) { return a.name < b.name; });
    }
    auto it = std::lower_bound(uniforms_.begin(), uniforms_.end(), name,
                               [](const Uniform& u, std::string_view n) { return u.name < n; });
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name, so equality is checked as well.
    if (it != uniforms_.end() && it->name == name) return &*it;
    if (!isEngineUniform(name)) reportOnce(name, "is not in the program");
    return nullptr;
}

// Keeps a uniform that is set on every frame from filling the log. The transparent comparator of
// reported_ lets the search run without building a string.
void MultiProgram::reportOnce(std::string_view name, const char* problem) {
    if (reported_.find(name) != reported_.end()) return;
    reported_.emplace(name);
    logLine("Shader program " + label_ + ": uniform \"" + std::string(name) + "\" " + problem);
}

// The declared GLSL type chooses the call, since GL rejects a float sent to a sampler or an int
// sent to a float. For a sampler the value is the texture unit number; fractions are cut off, so
// 2.7 is sent as 2.
void MultiProgram::setUniform(std::string_view name, double value) {
    const Uniform* u = uniform(name);
    if (!u) return;
    switch (u->type) {
        case GL_FLOAT:
            glUniform1f(u->location, static_cast<float>(value));
            break;
        case GL_INT:
        case GL_BOOL:
        case GL_SAMPLER_2D:
        case GL_SAMPLER_CUBE:
            glUniform1i(u->location, static_cast<int>(value));
            break;
        default:
            reportOnce(name, "is not a number");
    }
}

void MultiProgram::setUniform(std::string_view name, const mat4& matrix) {
    const Uniform* u = uniform(name);
    if (!u) return;
    // Only the 4 x 4 type is accepted; the transpose argument has to be GL_FALSE in OpenGL ES 2.
    if (u->type == GL_FLOAT_MAT4)
        glUniformMatrix4fv(u->location, 1, GL_FALSE, matrix.Pointer());
    else
        reportOnce(name, "is not a 4 x 4 matrix");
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
    // Must be tested before compile, whose std::string parameter cannot be built from a null
    // pointer.
    if (!text) {
        if (type == GL_VERTEX_SHADER) logLine("Failed to load vertex shader");
        return 0;
    }
    return compile(type, text);
}

// Looks in the cache by type and full text, and compiles only on a miss. Failures are not cached,
// so a text that does not compile is tried again on each load.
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
    // Reached only after a successful compile, so find never hands out a broken shader. From here
    // on deleteShader leaves the object alone.
    ShaderCache::insert(type, source, shader);
    return shader;
}

}  // namespace vl
