/// The fixed list of parts of a composed action. A copy made while an action is run lies on the action pages with
/// the rest of its tree, so that a sequence's steps lie right after the sequence.
#pragma once

#include "actions/ActionPages.h"

#include <memory>
#include <vector>

namespace engine {

template <typename T>
class Siblings {
public:
    explicit Siblings(std::vector<T> parts) : mParts(allocate(parts.size())), mCount(parts.size())
    {
        std::uninitialized_move(parts.begin(), parts.end(), mParts);
    }

    Siblings(const Siblings& other) : mParts(allocate(other.mCount)), mCount(other.mCount)
    {
        try {
            std::uninitialized_copy(other.begin(), other.end(), mParts);
        } catch (...) {
            deallocate();
            throw;
        }
    }

    Siblings& operator=(const Siblings&) = delete;

    ~Siblings()
    {
        std::destroy(begin(), end());
        deallocate();
    }

    T* begin() const { return mParts; }
    T* end() const { return mParts + mCount; }
    size_t size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    T& operator[](size_t index) const { return mParts[index]; }

private:
    T* allocate(size_t count)
    {
        if (void* room = ActionPages::place(count * sizeof(T), alignof(T))) {
            mPlaced = true;
            return static_cast<T*>(room);
        }
        return std::allocator<T>().allocate(count);
    }

    void deallocate()
    {
        if (!mPlaced)
            std::allocator<T>().deallocate(mParts, mCount);
    }

    bool mPlaced = false;
    T* mParts;
    size_t mCount;
};

} // namespace engine
