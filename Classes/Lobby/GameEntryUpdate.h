/// The progress bar over a lobby machine whose game is downloading its resource groups.
///
/// This file also holds the download gate of `GameEntry`: `checkDownload` and `tryEnterGame`.
#pragma once

#include "Config/RemoteSource.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <string>
#include <vector>

class GameEntryUpdate : public velk::MyNode {
public:
    static constexpr float kPollSeconds = 0.5f;

    explicit GameEntryUpdate(int kind);

    /// Starts every downloader of the game, and the poll that follows them.
    void start();
    /// From 0 to 1; the bar grows to the right.
    void setProgress(float fraction);

    void onLoadOK();
    void onLoadError(RemoteSource::Error error);

private:
    void poll(const std::vector<std::string>& groups);

    int mGameKind;
    engine::Sprite* mFill;
};
