/// Reference counting for scene objects. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Made with plain `new`. The frame's pool holds the first reference, so an object that nobody else holds is gone
/// when the frame ends.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() { ++mCount; }
    void release();
    void keepUntilFrameEnd();

    /// Drops the pool's references. The stage does this at the end of every frame.
    static void drainPool();
    static int liveCount();

protected:
    RefCounted();
    virtual ~RefCounted();

private:
    template <typename T>
    friend class WeakRef;
    std::weak_ptr<void> lifeToken();

    int mCount = 0;
    std::shared_ptr<void> mLifeToken;
};

/// Keeps an object alive. A parent already holds its children: a plain pointer is enough for those.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : mObject(object), mCounted(object)
    {
        if (mCounted)
            mCounted->retain();
    }
    Ref(const Ref& other) : Ref(other.mObject) {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref()
    {
        if (mCounted)
            mCounted->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    operator T*() const { return mObject; }

private:
    void swap(Ref& other) noexcept
    {
        std::swap(mObject, other.mObject);
        std::swap(mCounted, other.mCounted);
    }

    T* mObject = nullptr;
    RefCounted* mCounted = nullptr; // The same object; lets a member Ref name a class that is only declared.
};

/// Reads as null once its object is gone. It may be copied and destroyed on any thread.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : mObject(object)
    {
        if (RefCounted* counted = object)
            mToken = counted->lifeToken();
    }

    T* get() const { return mToken.expired() ? nullptr : mObject; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* mObject = nullptr;
    std::weak_ptr<void> mToken;
};

} // namespace engine
