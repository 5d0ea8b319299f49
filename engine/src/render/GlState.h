/// Small GL calls that the device's passes share.
#pragma once

#include "render/DrawList.h"
#include "render/Shaders.h"

#include <cstddef>
#include <cstdint>

namespace engine {

inline void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

// The mask also governs `glClear`, so colour must be written again before the frame is cleared.
inline void setColorWritten(bool written)
{
    glColorMask(written, written, written, written);
}

inline void setScissor(const PixelBox& box)
{
    glScissor(box.x, box.y, box.width, box.height);
}

/// `base` is an address, or an offset into the bound buffer.
template <typename V>
void pointAttributes(uintptr_t base)
{
    // The sum is made on an integer, so the same code serves a real address and a buffer offset
    // starting at 0.
    const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, position)));
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, uv)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    // Vertex types without a normal leave that attribute's pointer unchanged, so its array must be
    // disabled while they are drawn.
    if constexpr (requires { &V::normal; })
        glVertexAttribPointer(kNormalAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, normal)));
}

} // namespace engine
