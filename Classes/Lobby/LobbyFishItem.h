/// A fishing room's card: its fish swimming in the window, its first bet, its minimum score and its name. The list
/// enters the room on a tap anywhere on the card, so the card has no button.
#pragma once

#include "Lobby/LobbyCasinoItem.h"
#include "engine/Sprite.h"

struct CFishRoom;

class LobbyFishItem : public LobbyCasinoItem {
public:
    /// The plates, scales and fish are drawn for five rooms; rooms past them look like the last one.
    static constexpr int kArtRows = 5;
    static constexpr engine::Size kCardSize{280, 390};

    /// `newRoom` marks the room that the player's level has just reached.
    LobbyFishItem(int index, const CFishRoom* room, bool newRoom);

    /// The name that the list pulses.
    engine::Sprite* nameSprite() const { return mName; }

private:
    void buildPlates();
    void buildFish();
    void buildLabels();
    void buildTickets();
    void buildNewRoomMark();

    const CFishRoom* mRoom;
    int mRow;
    engine::Sprite* mName = nullptr;
};
