/// The fishing game's room list: a row of room cards dragged sideways, settling where it is let go. A tap on a card
/// enters its room, and the room that the player's level has newly reached is marked.
#pragma once

#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "velk_engine2dx/BaseNodes.h"

#include <vector>

class LobbyFishItem;
struct res_fishing_list;

class FishCasino : public velk::MyLayer {
public:
    /// The highest room that the player's level reached at the last list, and at this one; -1 before the first.
    static inline int sLastLock = -1;
    static inline int sCurrentLock = 0;

    /// Where the first card stands, the step between cards, and how many show at once.
    static constexpr float kFirstX = 200;
    static constexpr float kPitch = 310;
    static constexpr int kShown = 4;

    /// Sends the list's request.
    FishCasino();
    ~FishCasino() override = default;

    /// Rebuilds the fishing rooms of the data hub from the reply.
    static void RebuildRooms(const res_fishing_list& reply);

    /// Shows the rooms as the last reply left them.
    void onLoadOK();
    /// (Re)starts the settling move towards the target.
    void _onDeceleration();

    const std::vector<LobbyFishItem*>& entries() const { return mEntries; }

private:
    void _onListResult(const res_fishing_list& reply);
    void buildTitle();
    void listenToTouches();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void settle(const engine::Touch& touch);
    void onEndAndMove();
    void startNameAct();

    std::vector<LobbyFishItem*> mEntries;
    float mTarget = 0;
    float mStep = 0;
    engine::Sprite* mTitle = nullptr;
    engine::Vec2 mTouchDown;
    int mNameAct = 0;
};
