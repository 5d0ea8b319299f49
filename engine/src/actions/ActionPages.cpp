#include "actions/ActionPages.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// One page of memory: the processor fetches ahead within a page, and not across one.
constexpr size_t kPageBytes = 4096;
/// Pages kept for reuse, so that runs that start and end every frame need not go to the heap for them.
constexpr size_t kSparePages = 16;
constexpr size_t kCacheLine = 64;

constexpr size_t alignUp(size_t offset, size_t alignment)
{
    return (offset + alignment - 1) / alignment * alignment;
}

} // namespace

struct ActionPages::Page {
    /// The page filled after this one, while this one is held.
    Page* next = nullptr;
    size_t bytes = kPageBytes;
    /// From the page's start, its header included.
    size_t used = sizeof(Page);
    /// Trees that have parts here.
    uint32_t holders = 0;
};

namespace {

/// The page that the next tree's parts go on. It stays while it has room, held or not.
ActionPages::Page* gCurrent = nullptr;
/// The span of the tree being copied, or null.
ActionPages::Span* gFilling = nullptr;

std::vector<ActionPages::Page*>& sparePages()
{
    static auto* spare = new std::vector<ActionPages::Page*>;
    return *spare;
}

ActionPages::Page* newPage(size_t bytes)
{
    auto& spare = sparePages();
    if (bytes == kPageBytes && !spare.empty()) {
        ActionPages::Page* page = spare.back();
        spare.pop_back();
        return new (page) ActionPages::Page;
    }
    auto* page = new (::operator new(bytes, std::align_val_t(kPageBytes))) ActionPages::Page;
    page->bytes = bytes;
    return page;
}

void freePage(ActionPages::Page* page)
{
    auto& spare = sparePages();
    if (page->bytes == kPageBytes && spare.size() < kSparePages)
        spare.push_back(page);
    else
        ::operator delete(page, std::align_val_t(kPageBytes));
}

ActionPages::Page* pageFor(size_t size, size_t alignment)
{
    if (gCurrent && alignUp(gCurrent->used, alignment) + size <= gCurrent->bytes)
        return gCurrent;

    // A part larger than a page gets a page of its own size, which later parts may share.
    ActionPages::Page* page =
        newPage(std::max(kPageBytes, alignUp(sizeof(ActionPages::Page) + alignment + size, kPageBytes)));
    if (ActionPages::Page* previous = std::exchange(gCurrent, page)) {
        previous->next = page;
        if (previous->holders == 0)
            freePage(previous);
    }
    return page;
}

} // namespace

// A tree counts once on each page it has parts on. Its pages follow one another, since only the current one fills.
void* ActionPages::place(size_t size, size_t alignment)
{
    if (!gFilling || alignment > kPageBytes)
        return nullptr;
    Page* page = pageFor(size, alignment);
    if (gFilling->count == 0)
        gFilling->first = page;
    if (gFilling->count == 0 || gFilling->last != page) {
        gFilling->last = page;
        ++gFilling->count;
        ++page->holders;
    }
    const size_t offset = alignUp(page->used, alignment);
    page->used = offset + size;
    std::byte* room = reinterpret_cast<std::byte*>(page) + offset;
    if (!gFilling->begin)
        gFilling->begin = room;
    if (page == gFilling->first)
        gFilling->bytes = size_t(room + size - gFilling->begin);
    return room;
}

Action ActionPages::copy(const Action& action, Span& span)
{
    if (gFilling)
        throw std::logic_error("actions are copied onto the pages one at a time");
    span = {};
    gFilling = &span;
    try {
        Action copy(action);
        gFilling = nullptr;
        return copy;
    } catch (...) {
        gFilling = nullptr;
        release(std::exchange(span, {}));
        throw;
    }
}

void ActionPages::release(Span span)
{
    Page* page = span.first;
    for (uint32_t i = 0; i < span.count; ++i) {
        Page* next = page->next;
        if (--page->holders == 0 && page != gCurrent)
            freePage(page);
        page = next;
    }
}

PlacedAction::PlacedAction(const Action& action) : mAction(ActionPages::copy(action, mSpan)) {}

PlacedAction::PlacedAction(PlacedAction&& other) noexcept
    : mSpan(std::exchange(other.mSpan, {})), mAction(std::exchange(other.mAction, std::nullopt))
{}

PlacedAction& PlacedAction::operator=(PlacedAction&& other) noexcept
{
    PlacedAction old(std::move(*this));
    mSpan = std::exchange(other.mSpan, {});
    mAction = std::exchange(other.mAction, std::nullopt);
    return *this;
}

void PlacedAction::prefetch() const
{
    for (size_t offset = 0; offset < mSpan.bytes; offset += kCacheLine)
        __builtin_prefetch(mSpan.begin + offset);
}

PlacedAction::~PlacedAction()
{
    mAction.reset();
    ActionPages::release(mSpan);
}

} // namespace engine
