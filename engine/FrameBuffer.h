#pragma once

#include <cstdint>

namespace vl {

// The record of an offscreen target, held by value by its owner; FrameBufferUtils acts on it.
struct FrameBuffer {
    uint32_t m_frameBufferHandle = 0;
    uint32_t m_colorBufferHandle = 0;  // colour render buffer; 0 until UseRenderBuffer
    uint32_t m_depthBufferHandle = 0;  // unused
    int32_t m_width = 0;
    int32_t m_height = 0;
};

}  // namespace vl
