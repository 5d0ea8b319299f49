/*
 * Sets the order in which resource folders are searched and tracks which groups each game still
 * has to download. init() must run first: it adds the search paths, notes for each game the groups
 * missing from the package, and registers the handler for damaged files. The questions about a
 * game then go through its group names to one RemoteSource per group, created on first use. Before
 * init() no game has any groups, so each would pass as complete.
 */
#include "Config/SourceMaper.h"

#include "Config/RemoteConfig.h"
#include "Games.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "shared/android/Files.h"
#include "shared/android/SaveRecord.h"
#include "velk/Log.h"

#include <algorithm>

namespace {

struct Group {
    const char* name;
    /// A fixed figure, only ever shown to the player.
    float kibibytes;
};

// The names serve as folder names both in the package and in the document folder. Search paths,
// damaged files and download sizes all depend on this table, so a new group needs a row here.
constexpr Group sSrcSize[] = {
    {"res_cars", 2896},   {"res_fish", 10484},
    {"res_forest", 2528}, {"res_forest3d", 1648},
    {"res_shark", 2220},  {"res_shark3d", 5196},
    {"res_shz", 10472},   {"res_zoo", 1332},
    {"res_zoo3d", 14500}, {"res_yzm", 12300},
    {"res_nine", 1400},   {"res_nine3d", 2900},
    {"res_dn", 2900},     {SourceMaper::kTicketGroup, 98},
};

constexpr const char* kAlwaysPackaged[] = {"res_sound", "res_image", "pre_image"};
constexpr float kKibibytesPerMebibyte = 1024;

bool isPackaged(const std::string& group)
{
    return engine::files::exists(group + "/index");
}

} // namespace

SourceMaper* SourceMaper::Get()
{
    static SourceMaper instance;
    return &instance;
}

void SourceMaper::init(std::string_view captionLanguage)
{
    using engine::files::addSearchPath;
    // Each folder's twins go just before it: a name lies in one folder only, so that is enough for them to win.
    const auto addPictureFolder = [captionLanguage](const std::string& folder) {
        if (!captionLanguage.empty())
            addSearchPath(std::string(folder).append("/").append(captionLanguage));
        addSearchPath(folder);
    };

    const std::string avatarFolder = Zorv::GetDocPath("img_avatar");
    velk::Log::Verbose(velk::kTraceTag, "avatar_path:%s", avatarFolder.c_str());
    Zorv::CreateDirector(avatarFolder);
    addSearchPath(avatarFolder);

    for (const char* folder : kAlwaysPackaged)
        addPictureFolder(folder);
    for (const Group& group : sSrcSize)
        addPictureFolder(group.name);

    mPackagedFlags[kTicketsPackagedBit] = isPackaged(kTicketGroup);
    if (!mPackagedFlags[kTicketsPackagedBit])
        addPictureFolder(Zorv::GetDocPath(kTicketGroup));

    // Cleared so that a repeated init() does not append the groups twice. A game whose groups are
    // all packaged ends up with an empty list.
    mGameGroups.clear();
    for (const Games::Row& game : Games::all())
        std::ranges::remove_copy_if(game.resourceGroups, std::back_inserter(mGameGroups[game.kind]), isPackaged);

    // Last, so that a packaged file wins over a downloaded one.
    for (const Group& group : sSrcSize)
        addPictureFolder(Zorv::GetDocPath(group.name));

    engine::setDamagedFileHandler([](const std::string& path) { return Get()->takeDamagedFile(path); });
}

RemoteSource& SourceMaper::getLoader(const std::string& name)
{
    // The lock covers the map only, not the use of the loader. The returned reference stays valid
    // as further loaders are added, because map elements do not move.
    const std::lock_guard lock(mLoadersMutex);
    const auto [entry, isNew] = mLoaders.try_emplace(name);
    if (isNew)
        entry->second.init(name);
    return entry->second;
}

bool SourceMaper::takeDamagedFile(const std::string& path)
{
    for (const Group& group : sSrcSize) {
        // The final slash keeps "res_zoo" from claiming the files of "res_zoo3d". It also leaves
        // just the name within the group, as markDamaged() expects.
        const std::string folder = Zorv::GetDocPath(group.name) + '/';
        if (path.starts_with(folder)) {
            velk::Log::Verbose(velk::kTraceTag, "damaged %s", path.c_str());
            getLoader(group.name).markDamaged(path.substr(folder.size()));
            return true;
        }
    }
    return false;
}

void SourceMaper::preLoadSource()
{
    // A group shared by several games is fetched once, since preLoad() returns early after a
    // success.
    for (const int kind : RemoteConfig::Get()->getGameAccess()) {
        for (const std::string& name : getGameSourceNames(kind))
            getLoader(name).preLoad();
    }
}

void SourceMaper::stopDownloads()
{
    // Held while each thread is joined, so a download thread must never call getLoader(): both
    // would wait forever.
    const std::lock_guard lock(mLoadersMutex);
    for (auto& [name, loader] : mLoaders)
        loader.stop();
}

bool SourceMaper::isSourceOKForTickets(int bit)
{
    return mPackagedFlags.test(bit) || getLoader(kTicketGroup).isComplete();
}

bool SourceMaper::isSourceOKForGame(int kind)
{
    // An empty list counts as complete, which covers packaged games and unknown kinds alike.
    return std::ranges::all_of(getGameSourceNames(kind), [this](auto& name) { return getLoader(name).isComplete(); });
}

bool SourceMaper::isSourceLoadingForGame(int kind)
{
    const std::vector<std::string> names = getGameSourceNames(kind);
    // The test for an empty list is needed because all_of would otherwise report a packaged game
    // as loading. A group whose thread has ended still counts as started, so one finished group
    // does not end the loading state of the rest.
    return !names.empty() && std::ranges::all_of(names, [this](auto& name) { return getLoader(name).isStarted(); });
}

std::vector<std::string> SourceMaper::getGameSourceNames(int kind) const
{
    const auto game = mGameGroups.find(kind);
    return game == mGameGroups.end() ? std::vector<std::string>() : game->second;
}

float SourceMaper::getGameSourceSize(int kind)
{
    float kibibytes = 0;
    for (const std::string& name : getGameSourceNames(kind)) {
        const RemoteSource& loader = getLoader(name);
        const auto group = std::ranges::find(sSrcSize, name, &Group::name);
        // Only groups neither complete nor started count. With "res_fish" outstanding and
        // "res_zoo" complete, the result is 10484 / 1024, about 10.2 mebibytes.
        if (group != std::end(sSrcSize) && !loader.isComplete() && !loader.isStarted())
            kibibytes += group->kibibytes;
    }
    return kibibytes / kKibibytesPerMebibyte;
}
