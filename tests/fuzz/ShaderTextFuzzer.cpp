// libFuzzer harness for the loader of built-in shader texts: any text given to the plain and the enciphered
// decoders ends in GLSL or "", never in a crash or a leak; Base64 gives back exactly the bytes it encoded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Base64.h"
#include "engine/MultiProgram.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vl::setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The loader takes NUL-terminated texts: cut the input at its first NUL, as a C string would be.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* terminated = text.c_str();
    vl::MultiProgram::decode(terminated);
    vl::MultiProgram::decodex(terminated);

    const auto back = vl::Base64::decode(vl::Base64::encode(data, static_cast<int>(size)));
    if (!back || back->size() != size || !std::equal(back->begin(), back->end(), data)) __builtin_trap();
    return 0;
}
