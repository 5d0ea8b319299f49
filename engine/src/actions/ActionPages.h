/// The memory of running actions. When an action is run, its whole tree is copied onto pages kept for running
/// actions, each tree right after the one started before it, so that a pass over the runs reads memory in order and
/// the processor can fetch it ahead, where trees built piece by piece lie wherever the heap had room.
#pragma once

#include "engine/Action.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace engine {

class ActionPages {
public:
    struct Page;

    /// The pages that hold parts of one tree, one after the other.
    struct Span {
        Page* first = nullptr;
        Page* last = nullptr;
        uint32_t count = 0;
        /// What the tree takes of its first page: all of it, unless it grew past the page.
        const std::byte* begin = nullptr;
        size_t bytes = 0;
    };

    /// Room on the page being filled while a tree is copied, or null outside a copy, when parts go on the heap.
    static void* place(size_t size, size_t alignment);

    /// Copies `action` onto the pages, and sets `span` to the pages it takes.
    static Action copy(const Action& action, Span& span);
    /// The tree is gone: a page that holds parts of no tree goes back.
    static void release(Span span);
};

/// The running form of an action: a copy of it on the pages, and the pages it holds.
class PlacedAction {
public:
    PlacedAction() = default;
    explicit PlacedAction(const Action& action);
    PlacedAction(PlacedAction&& other) noexcept;
    PlacedAction& operator=(PlacedAction&& other) noexcept;
    ~PlacedAction();

    explicit operator bool() const { return mAction.has_value(); }
    ActionState& state() { return mAction->state(); }
    /// Asks for the tree's memory ahead of a step.
    void prefetch() const;

private:
    /// First, since the copy that makes `mAction` sets it.
    ActionPages::Span mSpan;
    std::optional<Action> mAction;
};

} // namespace engine
