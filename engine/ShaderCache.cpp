/*
 * Keeps two indexes over the same shaders: one finds a name by context, type and text, the other
 * tells whether a name is held. insert fills both, so what find returns also passes holds while
 * the same context is current.
 */
#include "engine/ShaderCache.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/gl/GLContext.h"

namespace vl {
namespace {

using Key = std::tuple<uint64_t, uint32_t, std::string>;

// GL work happens on the main thread only, so the cache needs no lock.
std::map<Key, uint32_t>& shaders() {
    static std::map<Key, uint32_t> cache;
    return cache;
}

std::set<std::pair<uint64_t, uint32_t>>& names() {
    static std::set<std::pair<uint64_t, uint32_t>> held;
    return held;
}

// GL names are unique only within a context, so the identifier is part of both keys. Without a
// current context it is 0.
uint64_t currentContext() {
    const GLContext* context = GLContext::current();
    return context ? context->identifier() : 0;
}

}  // namespace

uint32_t ShaderCache::find(uint32_t type, const std::string& source) {
    auto it = shaders().find(Key{currentContext(), type, source});
    return it == shaders().end() ? 0 : it->second;
}

void ShaderCache::insert(uint32_t type, const std::string& source, uint32_t shader) {
    const uint64_t context = currentContext();
    shaders()[Key{context, type, source}] = shader;
    names().insert({context, shader});
}

bool ShaderCache::holds(uint32_t shader) { return names().count({currentContext(), shader}) > 0; }

}  // namespace vl
