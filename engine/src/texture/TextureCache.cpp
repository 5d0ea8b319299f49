#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "texture/TextureData.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <unordered_map>

namespace engine::textures {
namespace {

/// Keyed by full path, so that a file arriving in an earlier search path takes over.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, TexturePtr> byPath;
    DecodingHook hook;
    std::atomic<bool> decodesAtOnce = false;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

template <typename Predicate>
void removeIf(Predicate matches)
{
    const std::lock_guard lock(cache().mutex);
    std::erase_if(cache().byPath, [&](const auto& entry) { return matches(entry.first, entry.second); });
}

TexturePtr read(const std::string& name, const std::string& path, const DecodingHook& hook)
{
    std::optional<std::string> bytes = files::read(path);
    if (!bytes)
        return nullptr;
    if (hook)
        hook(reinterpret_cast<unsigned char*>(bytes->data()), bytes->size());

    TexturePtr texture = Texture::decode(name, std::move(*bytes));
    return texture && (!cache().decodesAtOnce || decodePixels(*texture)) ? texture : nullptr;
}

/// Loads one file after the other on a thread that starts with the first.
class Loader {
public:
    // The cache must outlive the thread.
    Loader() { cache(); }
    ~Loader() { stop(); }

    void add(std::string name, std::function<void(TexturePtr)> done)
    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back({std::move(name), std::move(done)});
        if (!mThread.joinable())
            mThread = std::jthread([this](std::stop_token stop) { work(stop); });
        mChanged.notify_all();
    }

    void await()
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return mJobs.empty(); });
    }

    void stop()
    {
        mThread = {};
        mJobs.clear();
    }

private:
    struct Job {
        std::string name;
        std::function<void(TexturePtr)> done;
    };

    void work(std::stop_token stop)
    {
        std::unique_lock lock(mMutex);
        while (mChanged.wait(lock, stop, [this] { return !mJobs.empty(); }) && !stop.stop_requested()) {
            Job& job = mJobs.front();
            lock.unlock();
            TexturePtr texture;
            contain([&] { texture = load(job.name); });
            // Moved, never copied: the callback may hold references that only the main thread may count.
            runOnMainThread([done = std::exchange(job.done, nullptr), texture = std::move(texture)] {
                if (done)
                    done(texture);
            });
            lock.lock();
            mJobs.pop_front();
            mChanged.notify_all();
        }
    }

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    /// The job in hand stays in front until it is done.
    std::deque<Job> mJobs;
    std::jthread mThread;
};

Loader& loader()
{
    static Loader instance;
    return instance;
}

} // namespace

TexturePtr load(const std::string& name)
{
    const auto path = files::find(name);
    if (!path) {
        reportFault(Fault::Asset, name + ": no such file");
        return nullptr;
    }

    std::unique_lock lock(cache().mutex);
    if (const auto found = cache().byPath.find(*path); found != cache().byPath.end())
        return found->second;
    const DecodingHook hook = cache().hook;
    lock.unlock();

    TexturePtr texture = read(name, *path, hook);
    if (!texture) {
        reportFault(Fault::Asset, name + ": not a whole PNG or JPEG");
        return nullptr;
    }
    lock.lock();
    return cache().byPath.try_emplace(*path, std::move(texture)).first->second;
}

void loadAsync(const std::string& name, std::function<void(TexturePtr)> done)
{
    loader().add(name, std::move(done));
}

void awaitAsyncLoads()
{
    loader().await();
}

void remove(const std::string& name)
{
    const std::string found = files::find(name).value_or(name);
    removeIf(
        [&](const std::string& path, const TexturePtr& texture) { return path == found || texture->name() == name; });
}

void removeUnused()
{
    removeIf([](const std::string&, const TexturePtr& texture) { return texture.use_count() == 1; });
}

void removeAll()
{
    removeIf([](const std::string&, const TexturePtr&) { return true; });
}

void setDecodingHook(DecodingHook hook)
{
    const std::lock_guard lock(cache().mutex);
    cache().hook = std::move(hook);
}

void setDecodingAtOnce(bool atOnce)
{
    cache().decodesAtOnce = atOnce;
}

void shutDown()
{
    loader().stop();
    removeAll();
}

} // namespace engine::textures
