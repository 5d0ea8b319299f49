/// The GL name of a texture. Its owner may die on any thread, and after the context.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

/// The names that one context is to delete before its next frame.
class TextureBin {
public:
    void add(unsigned name)
    {
        const std::lock_guard lock(mMutex);
        mNames.push_back(name);
    }

    std::vector<unsigned> takeAll()
    {
        const std::lock_guard lock(mMutex);
        return std::exchange(mNames, {});
    }

private:
    std::mutex mMutex;
    std::vector<unsigned> mNames;
};

struct GpuTexture {
    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture()
    {
        if (const auto live = bin.lock())
            live->add(name);
    }

    unsigned name = 0;
    /// Expired while the name belongs to no living context.
    std::weak_ptr<TextureBin> bin;
    bool filtered = true;
};

} // namespace engine
