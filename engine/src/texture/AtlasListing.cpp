/*
 * Reads the text listing of a folder's packed pictures and keeps the parsed result for the
 * process, by path. A request compares the file's present stamp with the one kept, and parses
 * again when they differ. A parsed listing is not changed afterwards, so it can be shared between
 * threads, and a caller that holds an older one may go on using it.
 */
#include "texture/AtlasListing.h"

#include "engine/Diagnostics.h"
#include "engine/Files.h"

#include <map>
#include <mutex>
#include <sstream>

#include <sys/stat.h>

namespace engine {
namespace {

constexpr const char* kListingName = "atlases";

/// What tells one version of a file from the next.
struct Stamp {
    off_t size = 0;
    timespec modified{};
    // Tells a file that was replaced by another of the same size and time.
    ino_t node = 0;

    bool operator==(const Stamp& other) const
    {
        return size == other.size && node == other.node && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct Read {
    Stamp stamp;
    std::shared_ptr<const AtlasListing> listing;
};

std::mutex gMutex;
std::map<std::string, Read> gRead;

} // namespace

std::shared_ptr<const AtlasListing> AtlasListing::of(const std::string& folder)
{
    const std::string path = folder + kListingName;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    // Taken before the file is read. If the file changes in between, the newer text is kept under
    // the older stamp, and the next call reads it again.
    const Stamp stamp{status.st_size, status.st_mtim, status.st_ino};

    {
        const std::lock_guard lock(gMutex);
        if (const auto found = gRead.find(path); found != gRead.end() && found->second.stamp == stamp)
            return found->second.listing;
    }
    // The lock is not held while reading and parsing. Two threads may both do the work, and the
    // later one's result stays in the map.
    const std::optional<std::string> text = files::read(path);
    if (!text)
        return nullptr;
    auto listing = std::make_shared<const AtlasListing>(*text);
    const std::lock_guard lock(gMutex);
    gRead[path] = {stamp, listing};
    return listing;
}

AtlasListing::AtlasListing(std::string_view text)
{
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name;
        std::string page;
        Rect box;
        // Names end at white space, so neither a picture's nor a page's may contain any. An empty
        // line is passed over in silence, a bad one is reported, and the rest is still read.
        if (!(words >> name >> page >> box.x >> box.y >> box.width >> box.height) || box.width <= 0 ||
            box.height <= 0 || box.x < 0 || box.y < 0) {
            if (!line.empty())
                reportFault(Fault::Asset, std::string(kListingName) + ": cannot read '" + line + "'");
            continue;
        }
        std::vector<Rect>& parts = mPages[page];
        // The count before the box is added is the index it will get. For a name listed twice the
        // first line wins, and the second adds no box, which keeps the indices in step.
        if (mEntries.try_emplace(name, Entry{page, parts.size()}).second)
            parts.push_back(box);
    }
}

const AtlasListing::Entry* AtlasListing::find(const std::string& name) const
{
    const auto found = mEntries.find(name);
    return found == mEntries.end() ? nullptr : &found->second;
}

const std::vector<Rect>& AtlasListing::partsOf(const std::string& page) const
{
    static const std::vector<Rect> kNone;
    const auto found = mPages.find(page);
    return found == mPages.end() ? kNone : found->second;
}

} // namespace engine
