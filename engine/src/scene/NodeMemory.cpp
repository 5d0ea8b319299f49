#include "scene/NodeMemory.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

constexpr size_t kCacheLine = 64;
/// Larger nodes are rare enough to come from the heap.
constexpr size_t kLargestPooled = 2048;
constexpr size_t kSizeClasses = kLargestPooled / kCacheLine;
constexpr size_t kSlabBytes = 64 * 1024;
constexpr std::align_val_t kAlignment{kCacheLine};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeSlot {
    FreeSlot* next;
};

/// The slots of one size: those given back, and the untouched rest of the newest slab.
struct SizeClass {
    FreeSlot* given = nullptr;
    char* fresh = nullptr;
    char* freshEnd = nullptr;
};

// Never destroyed: a static may let go of its nodes after this file's statics are gone.
std::array<SizeClass, kSizeClasses>& sizeClasses()
{
    static auto* classes = new std::array<SizeClass, kSizeClasses>;
    return *classes;
}

size_t classOf(size_t size)
{
    return (size + kCacheLine - 1) / kCacheLine - 1;
}

bool isPooled(size_t size)
{
    return kPooled && size > 0 && size <= kLargestPooled;
}

} // namespace

void* NodeMemory::allocate(size_t size)
{
    if (!isPooled(size))
        return ::operator new(size, kAlignment);

    const size_t kind = classOf(size);
    SizeClass& slots = sizeClasses()[kind];
    if (FreeSlot* slot = slots.given) {
        slots.given = slot->next;
        return slot;
    }
    const size_t slotBytes = (kind + 1) * kCacheLine;
    if (slots.fresh == slots.freshEnd) {
        const size_t slabBytes = kSlabBytes / slotBytes * slotBytes;
        slots.fresh = static_cast<char*>(::operator new(slabBytes, kAlignment));
        slots.freshEnd = slots.fresh + slabBytes;
    }
    return std::exchange(slots.fresh, slots.fresh + slotBytes);
}

void NodeMemory::release(void* memory, size_t size) noexcept
{
    if (!memory)
        return;
    if (!isPooled(size))
        return ::operator delete(memory, kAlignment);

    SizeClass& slots = sizeClasses()[classOf(size)];
    slots.given = new (memory) FreeSlot{slots.given};
}

bool NodeMemory::isPooling()
{
    return kPooled;
}

} // namespace engine
