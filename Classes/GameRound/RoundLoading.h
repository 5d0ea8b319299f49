/// The layer between a room's entry and its game: the game's picture over the lobby's background, a bar, and a list of
/// steps run one after the other. Most games have one step, the room's player list, which may come in several parts.
/// The last part fills the bar, and the game's main layer follows a moment later.
#pragma once

#include "ClientHelper.h"
#include "GameLayerBase.h"
#include "PagedReply.h"
#include "Protocol/CasinoMessages.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <functional>
#include <vector>

class Roster;

class RoundLoading : public GameLayerBase {
public:
    static constexpr float kWaitSeconds = 5;
    static constexpr float kReplaceDelay = 0.2f;

    /// What differs between the games.
    struct Setup {
        /// Null keeps the lobby's music.
        const char* music = nullptr;
        /// The game's picture from the lobby, or null for none.
        std::function<engine::Node*()> makeEntry;
        /// Asks for the room's players and hears the parts of the list: `playersFrom` makes it.
        std::function<void(RoundLoading&)> loadPlayers;
        Roster* roster = nullptr;
        /// In place of a roster: empties the room's list, takes each player, and counts everyone in the room.
        std::function<void()> clearPlayers;
        std::function<void(const PlayerSimpleInfo&)> addPlayer;
        std::function<size_t()> playerCount;
        std::function<GameLayerBase*()> makeMain;
        engine::Projection mainProjection = engine::Projection::Perspective;
    };

    /// The players' step of a game whose sender asks for a list of `PlayerListBody` parts.
    template <typename Reply>
    static std::function<void(RoundLoading&)> playersFrom(bool (*send)(const ReplyHandler<Reply>&));

    explicit RoundLoading(Setup setup);

    void nextStep();
    void loadPlayerList();
    void updateProgress();

    engine::Sprite* progressBar() const { return mProgressBar; }
    engine::Label* playersLabel() const { return mPlayersLabel; }
    int stepsDone() const { return mStepsDone; }

private:
    void buildScreen();
    template <typename Reply>
    void listenToPlayers();
    static void beginWait(int replyId);
    void takePlayers(const PlayerListBody& part);
    void onPlayersLoaded(int replyId, PagedReply::End end);
    size_t headCount() const;

    Setup mSetup;
    engine::Sprite* mProgressBar = nullptr;
    engine::Label* mLoadingLabel = nullptr;
    engine::Label* mPlayersLabel = nullptr;
    int mStepsDone = 0;
    std::vector<std::function<void()>> mSteps;
};

template <typename Reply>
std::function<void(RoundLoading&)> RoundLoading::playersFrom(bool (*send)(const ReplyHandler<Reply>&))
{
    static_assert(std::is_base_of_v<PlayerListBody, Reply>);
    return [send](RoundLoading& loading) {
        loading.listenToPlayers<Reply>();
        send({});
    };
}

template <typename Reply>
void RoundLoading::listenToPlayers()
{
    PagedReply::listen<Reply>(this, {
                                        .isLast = [](const Reply& part) { return part.last != 0; },
                                        .take = [this](const Reply& part) { takePlayers(part); },
                                        .done = [this](PagedReply::End end) { onPlayersLoaded(Reply::kId, end); },
                                    });
    beginWait(Reply::kId);
}
