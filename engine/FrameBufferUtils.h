#pragma once

#include "engine/FrameBuffer.h"
#include "platform/graphics/Image.h"

// Free functions on a FrameBuffer, acting on the GL context current on the calling thread. None checks a GL
// status: a call that fails leaves its name 0 or its storage empty and the caller goes on.
namespace vl::FrameBufferUtils {

// Stores the size, generates the frame buffer and binds it.
void Create(FrameBuffer& buffer, int width, int height);
// Binds the frame buffer and sets the viewport to its size.
void Set(FrameBuffer& buffer);
// Generates a colour render buffer of the buffer's size (RGBA8) and attaches it to the bound frame buffer.
void UseRenderBuffer(FrameBuffer& buffer);
// Attaches level 0 of the 2D texture to the bound frame buffer, replacing what was attached.
void UseTexture(int textureName);
// Deletes the frame buffer and its colour render buffer; the record keeps its old values.
void Destroy(FrameBuffer& buffer);
// Binds frame buffer 0.
void Unbind(const FrameBuffer& buffer);
// The bound frame buffer's width x height pixels from (0, 0) as an image, top row first, scale 1. The stored
// (premultiplied) bytes come back exactly; null only when the size is not positive.
ImagePtr CreateImageFromFramebuffer(int width, int height);

}  // namespace vl::FrameBufferUtils
