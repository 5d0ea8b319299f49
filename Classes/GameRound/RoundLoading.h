/// The layer between a room's entry and its game: the game's picture over the lobby's background, a bar, and a list of
/// steps run one after the other. Most games have one step, the room's player list, which may come in several parts.
/// The last part fills the bar, and the game's main layer follows a moment later.
#pragma once

#include "ClientHelper.h"
#include "GameLayerBase.h"
#include "Protocol/CasinoMessages.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <functional>
#include <vector>

class Roster;

class RoundLoading : public GameLayerBase {
public:
    using FrameHandler = ClientHelper::Handler;
    static constexpr float kWaitSeconds = 5;
    static constexpr float kReplaceDelay = 0.2f;

    /// What differs between the games.
    struct Setup {
        /// Null keeps the lobby's music.
        const char* music = nullptr;
        /// The game's picture from the lobby, or null for none.
        std::function<engine::Node*()> makeEntry;
        /// Sends the request for the room's players; the handler hears each part of the answer.
        std::function<void(FrameHandler)> requestPlayers;
        int replyId = 0;
        /// Reads one part of the list.
        std::function<bool(unsigned long, void*, PlayerListBody&)> parsePlayers;
        Roster* roster = nullptr;
        std::function<GameLayerBase*()> makeMain;
        engine::Projection mainProjection = engine::Projection::Perspective;
    };

    /// A `Setup` for a reply message whose body is a player list.
    template <typename Reply>
    static bool parseList(unsigned long length, void* frame, PlayerListBody& body);

    explicit RoundLoading(Setup setup);

    void nextStep();
    void loadPlayerList();
    void reply(unsigned long length, void* frame);
    void checkFinal(bool last);
    void updateProgress();

    engine::Sprite* progressBar() const { return mProgressBar; }
    engine::Label* playersLabel() const { return mPlayersLabel; }
    int stepsDone() const { return mStepsDone; }

private:
    void buildScreen();
    FrameHandler replyHandler();

    Setup mSetup;
    engine::Sprite* mProgressBar = nullptr;
    engine::Label* mLoadingLabel = nullptr;
    engine::Label* mPlayersLabel = nullptr;
    int mStepsDone = 0;
    std::vector<std::function<void()>> mSteps;
};

template <typename Reply>
bool RoundLoading::parseList(unsigned long length, void* frame, PlayerListBody& body)
{
    Reply reply;
    if (!ClientHelper::AnalyseMsg(&reply, length, frame))
        return false;
    body = std::move(static_cast<PlayerListBody&>(reply));
    return true;
}
