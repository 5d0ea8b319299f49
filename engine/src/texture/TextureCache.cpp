#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "texture/AtlasListing.h"
#include "texture/TextureData.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <optional>
#include <thread>
#include <unordered_map>

namespace engine::textures {
namespace {

/// A page goes with the listing that it was read for: a download may bring both anew.
struct Page {
    std::weak_ptr<Texture> texture;
    std::weak_ptr<const AtlasListing> listing;
};

struct Entry {
    TexturePtr texture;
    /// The last screen during which `loadAsync` asked for it, for shows of that screen or the next that may come at
    /// any time, again and again: a `load` that shows it once leaves it kept for the next.
    std::optional<unsigned> readAheadIn;
};

/// Keyed by full path, so that a file arriving in an earlier search path takes over.
struct Cache {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> byPath;
    /// The shared pages that packed pictures are drawn from, which live as long as one of their pictures.
    std::unordered_map<std::string, Page> pages;
    DecodingHook hook;
    std::atomic<bool> decodesAtOnce = false;
    std::atomic<bool> removesUnusedAtFrameEnd = false;
    std::atomic<unsigned> readsByLoad = 0;
    /// Counts `startScreen`.
    unsigned screen = 0;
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
    std::erase_if(cache().pages, [](const auto& entry) { return entry.second.texture.expired(); });
}

/// Where a name was found: in a file of its own, or packed onto a page.
struct Source {
    /// The file, or the page and the name; the key of the cache.
    std::string path;
    std::string folder;
    std::shared_ptr<const AtlasListing> listing;
    const AtlasListing::Entry* packed = nullptr;
};

/// Each folder in turn may hold the name as a file or in its listing, so that a file in an earlier folder wins
/// over a packed copy, and a file beside its own packed copy wins too.
std::optional<Source> locate(const std::string& name)
{
    Source source;
    if (name.starts_with('/')) {
        source.path = files::find(name).value_or("");
        return source.path.empty() ? std::nullopt : std::optional(source);
    }
    const auto folder = files::findFolder([&](const std::string& folder) {
        std::error_code ignored;
        source.path.assign(folder).append(name);
        if (std::filesystem::is_regular_file(source.path, ignored))
            return true;
        source.listing = AtlasListing::of(folder);
        source.packed = source.listing ? source.listing->find(name) : nullptr;
        return source.packed != nullptr;
    });
    if (!folder)
        return std::nullopt;
    source.folder = *folder;
    if (source.packed)
        source.path = source.folder + source.packed->page + ":" + name;
    return source;
}

/// `parts` are the boxes of the pictures on a page.
TexturePtr read(const std::string& name, const std::string& path, const DecodingHook& hook,
                const std::vector<Rect>& parts = {})
{
    std::optional<std::string> bytes = files::read(path);
    if (!bytes)
        return nullptr;
    if (hook)
        hook(reinterpret_cast<unsigned char*>(bytes->data()), bytes->size());

    TexturePtr texture = Texture::decode(name, std::move(*bytes));
    if (!texture)
        return nullptr;
    for (const Rect& box : parts)
        texture->data().parts.push_back({box});
    return !cache().decodesAtOnce || decodePixels(*texture) ? texture : nullptr;
}

/// A file that is there, and yet no picture, may be the host's to fetch again.
void reportUnreadable(const std::string& path, const std::string& detail)
{
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored))
        reportDamagedFile(path, detail);
    else
        reportFault(Fault::Asset, detail);
}

bool liesWithin(const Rect& box, Size page)
{
    return box.x >= 0 && box.y >= 0 && box.maxX() <= page.width && box.maxY() <= page.height;
}

/// Reports its own faults.
TexturePtr readPart(const std::string& name, const Source& source, const DecodingHook& hook)
{
    const std::string& pageName = source.packed->page;
    const std::string pagePath = source.folder + pageName;
    // Under the lock: the entry for this version of the listing.
    const auto livePage = [&]() -> Page& {
        Page& page = cache().pages[pagePath];
        if (page.listing.lock() != source.listing)
            page = {{}, source.listing};
        return page;
    };
    std::unique_lock lock(cache().mutex);
    TexturePtr page = livePage().texture.lock();
    lock.unlock();
    if (!page) {
        page = read(pageName, pagePath, hook, source.listing->partsOf(pageName));
        if (!page) {
            reportUnreadable(pagePath, name + ": its page " + pageName + " is missing or no whole PNG");
            return nullptr;
        }
        // Another thread may have read it meanwhile.
        lock.lock();
        std::weak_ptr<Texture>& kept = livePage().texture;
        if (TexturePtr live = kept.lock())
            page = std::move(live);
        else
            kept = page;
        lock.unlock();
    }
    if (!liesWithin(page->data().parts[source.packed->part].box, page->size())) {
        reportFault(Fault::Asset, name + ": its place lies outside its page " + pageName);
        return nullptr;
    }
    return makePart(name, std::move(page), source.packed->part);
}

/// Under the lock. A read ahead of a picture already there, which a `load` may have read just before, keeps it too.
void markReadAhead(Entry& entry, std::optional<unsigned> aheadIn)
{
    if (aheadIn)
        entry.readAheadIn = std::max(entry.readAheadIn.value_or(*aheadIn), *aheadIn);
}

/// Under the lock. Read ahead in this screen or the one before, whose successor it was read for.
bool isAwaited(const Entry& entry)
{
    return entry.readAheadIn && *entry.readAheadIn + 1 >= cache().screen;
}

/// `aheadIn`, for a read of `loadAsync`, is the screen that asked for it, whichever screen it ends in.
TexturePtr loadFor(const std::string& name, std::optional<unsigned> aheadIn)
{
    const auto source = locate(name);
    if (!source) {
        reportFault(Fault::Asset, name + ": no such file");
        return nullptr;
    }

    std::unique_lock lock(cache().mutex);
    if (const auto found = cache().byPath.find(source->path); found != cache().byPath.end()) {
        markReadAhead(found->second, aheadIn);
        return found->second.texture;
    }
    const DecodingHook hook = cache().hook;
    lock.unlock();

    TexturePtr texture = source->packed ? readPart(name, *source, hook) : read(name, source->path, hook);
    if (!texture) {
        if (!source->packed)
            reportUnreadable(source->path, name + ": not a whole PNG or JPEG");
        return nullptr;
    }
    if (!aheadIn)
        ++cache().readsByLoad;
    lock.lock();
    // Another thread may have read it meanwhile.
    Entry& entry = cache().byPath.try_emplace(source->path, Entry{std::move(texture)}).first->second;
    markReadAhead(entry, aheadIn);
    return entry.texture;
}

/// Loads one file after the other on a thread that starts with the first.
class Loader {
public:
    // The cache must outlive the thread.
    Loader() { cache(); }
    ~Loader() { stop(); }

    void add(std::string name, unsigned screen, std::function<void(TexturePtr)> done)
    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back({std::move(name), screen, std::move(done)});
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
        /// Where `loadAsync` was called.
        unsigned screen;
        std::function<void(TexturePtr)> done;
    };

    void work(std::stop_token stop)
    {
        std::unique_lock lock(mMutex);
        while (mChanged.wait(lock, stop, [this] { return !mJobs.empty(); }) && !stop.stop_requested()) {
            Job& job = mJobs.front();
            lock.unlock();
            TexturePtr texture;
            contain([&] { texture = loadFor(job.name, job.screen); });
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
    return loadFor(name, std::nullopt);
}

void loadAsync(const std::string& name, std::function<void(TexturePtr)> done)
{
    unsigned screen = 0;
    {
        const std::lock_guard lock(cache().mutex);
        screen = cache().screen;
    }
    loader().add(name, screen, std::move(done));
}

void awaitAsyncLoads()
{
    loader().await();
}

void remove(const std::string& name)
{
    const std::string found = files::find(name).value_or(name);
    removeIf(
        [&](const std::string& path, const Entry& entry) { return path == found || entry.texture->name() == name; });
}

void removeUnused()
{
    removeIf(
        [](const std::string&, const Entry& entry) { return !isAwaited(entry) && entry.texture.use_count() == 1; });
}

void startScreen()
{
    const std::lock_guard lock(cache().mutex);
    ++cache().screen;
}

void removeUnusedAtFrameEnd()
{
    cache().removesUnusedAtFrameEnd = true;
}

void removeAll()
{
    removeIf([](const std::string&, const Entry&) { return true; });
    // Pages in use stay valid for their pictures; the next load reads its page again, as it would its own file.
    const std::lock_guard lock(cache().mutex);
    cache().pages.clear();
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

unsigned picturesReadByLoad()
{
    return cache().readsByLoad;
}

void endFrame()
{
    if (cache().removesUnusedAtFrameEnd.exchange(false))
        removeUnused();
}

void shutDown()
{
    loader().stop();
    removeAll();
}

} // namespace engine::textures
