/// The registry of resource groups: where their files are found, and which ones each game still has to download.
#pragma once

#include "Config/RemoteSource.h"

#include <bitset>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

/// Main thread only, but for the two functions that say so. A game kind that is unknown counts as one that lacks
/// nothing.
class SourceMaper {
public:
    static constexpr const char* kTicketGroup = "res_ticket";
    static constexpr int kTicketsPackagedBit = 0;

    static SourceMaper* Get();

    /// Sets up the search paths and finds out what is packaged. Once, at launch. Pictures captioned in
    /// `captionLanguage` are found first; the plain ones when it is empty.
    void init(std::string_view captionLanguage);

    /// The group's downloader, made on first request. The reference stays valid. From any thread.
    RemoteSource& getLoader(const std::string& name);

    /// From any thread: a file at that path could not be loaded. When it is one of a downloaded group, the group goes
    /// back to downloading, and this returns true.
    bool takeDamagedFile(const std::string& path);

    /// Reads the remote index of every group that a game on offer lacks, blocking.
    void preLoadSource();

    /// Returns when every download thread has ended.
    void stopDownloads();

    bool isSourceOKForTickets(int bit = kTicketsPackagedBit);
    bool isSourceOKForGame(int kind);
    /// True when the game lacks groups and each of them has been started.
    bool isSourceLoadingForGame(int kind);

    /// The game's groups that are not packaged, downloaded since or not.
    std::vector<std::string> getGameSourceNames(int kind) const;
    /// Mebibytes in the game's groups that are neither complete nor started.
    float getGameSourceSize(int kind);

private:
    std::mutex mLoadersMutex;
    std::map<std::string, RemoteSource> mLoaders;
    std::map<int, std::vector<std::string>> mGameGroups;
    std::bitset<32> mPackagedFlags;
};
