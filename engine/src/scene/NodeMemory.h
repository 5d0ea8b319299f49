/// Where nodes live. A frame walks thousands of them, and drawing pushes them out of the cache between frames: nodes
/// made one after another should then lie one after another, where the processor streams them, and not wherever the
/// heap had a hole among the strings, actions and vectors that were made with them.
///
/// So nodes are carved from slabs of their own, one slab for each size rounded up to a cache line, and each starts
/// on a line of its own. A slot that is given back is the next of its size to be handed out. Slabs are kept for the
/// program's life, as many as the most nodes alive at once need. Main thread only, like the nodes.
///
/// Under a memory or thread sanitizer every node comes from the heap, where it can tell a node used after its end.
#pragma once

#include <cstddef>

namespace engine {

class NodeMemory {
public:
    /// Aligned to a cache line.
    static void* allocate(size_t size);
    /// `size` is the one that it was allocated with.
    static void release(void* memory, size_t size) noexcept;
    /// False under a sanitizer.
    static bool isPooling();
};

} // namespace engine
