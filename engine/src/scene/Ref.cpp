#include "engine/Ref.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

int gLiveCount = 0;

// Never destroyed: a static may let go of its object after this file's statics are gone.
std::vector<RefCounted*>& pool()
{
    static auto* objects = new std::vector<RefCounted*>;
    return *objects;
}

} // namespace

RefCounted::RefCounted()
{
    keepUntilFrameEnd();
    ++gLiveCount;
}

RefCounted::~RefCounted()
{
    --gLiveCount;
    // References are left only when a derived constructor threw.
    if (mCount > 0)
        std::ranges::replace(pool(), this, nullptr);
}

void RefCounted::release()
{
    if (--mCount > 0)
        return;
    mLifeToken.reset();
    delete this;
}

void RefCounted::keepUntilFrameEnd()
{
    pool().push_back(this);
    retain();
}

void RefCounted::drainPool()
{
    // By index: a destructor may add to the pool.
    for (size_t i = 0; i < pool().size(); ++i) {
        if (RefCounted* object = std::exchange(pool()[i], nullptr))
            object->release();
    }
    pool().clear();
}

int RefCounted::liveCount()
{
    return gLiveCount;
}

std::weak_ptr<void> RefCounted::lifeToken()
{
    if (!mLifeToken && mCount > 0)
        mLifeToken = std::make_shared<char>();
    return mLifeToken;
}

} // namespace engine
