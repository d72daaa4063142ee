#pragma once

// A camera-like JPEG (4:2:0, quality 92) of the coffee photo enlarged, with a little grain so that it compresses
// like a real photo rather than like a smooth gradient. Made once per run and size, in a folder removed at exit.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/ImageDecoder.h"
#include "support/GeneratedImages.h"

namespace vl::bench {

inline std::string cameraPhotoFile(int w, int h) {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("vl-camerabench-" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("vl-camerabench-" + std::to_string(::getpid()))); });
        return d;
    }();
    const fs::path path = dir / (std::to_string(w) + "x" + std::to_string(h) + ".jpg");
    if (fs::exists(path)) return path.string();
    static const ImagePtr coffee = ImageDecoder::decodeFile(VISTELUNE_FIXTURES_DIR "/coffee.png");
    if (!coffee) return {};
    uint32_t seed = 12345;
    test::writeJPEG(path.string(), w, h, 92, [&](int y, uint8_t* rgba) {
        const int sy = std::min(coffee->pixelHeight() - 1, y * coffee->pixelHeight() / h);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = coffee->pixel(std::min(coffee->pixelWidth() - 1, x * coffee->pixelWidth() / w), sy);
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                rgba[x * 4 + c] = uint8_t(std::clamp(int(p[c]) + int(seed >> 28) - 8, 0, 255));
            }
        }
    });
    return path.string();
}

}  // namespace vl::bench
