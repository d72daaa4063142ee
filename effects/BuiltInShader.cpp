#include "effects/BuiltInShader.h"

#include "engine/MultiProgram.h"
#include "engine/ShaderTexts.h"
#include "platform/base/Log.h"

namespace vl {

namespace {

const char* storedText(const char* name) {
    const char* stored = shaderText(name);
    if (!stored) logLine(std::string("No built-in shader text ") + name);
    return stored;
}

}  // namespace

std::string decipheredText(const char* name) {
    const char* stored = storedText(name);
    return stored ? MultiProgram::decodex(stored) : std::string();
}

std::string prologueWithBody(const char* prologue, const char* body) {
    const char* head = storedText(prologue);
    // Without either half the text cannot compile; load nothing rather than half a shader.
    if (!head) return {};
    std::string tail = decipheredText(body);
    return tail.empty() ? std::string() : head + tail;
}

}  // namespace vl
