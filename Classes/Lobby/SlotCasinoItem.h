/// The room card of the two slot machines: the room's machine, its jackpot and its minimum score. The games' own
/// cards are this one with a table.
#pragma once

#include "Lobby/LobbyCasinoItem.h"
#include "velk_engine2dx/Descriptors.h"

#include <array>
#include <functional>

struct CSlotRoom;
class ActiveNumber;

/// Where one machine's cards differ.
struct SlotCasinoItemStyle {
    int gameKind = 0;
    /// By room id; any other id takes the first.
    std::array<const char*, 4> buttons{};
    engine::Vec2 jackpotAt;
    engine::Vec2 minScoreAt;
};

class SlotCasinoItem : public LobbyCasinoItem {
public:
    /// `onPress` runs after the click.
    SlotCasinoItem(const SlotCasinoItemStyle& style, int index, const CSlotRoom* room, std::function<void()> onPress);

    int roomId() const { return mRoomId; }
    ActiveNumber* jackpot() const { return mJackpot; }

private:
    void buildButton(const SlotCasinoItemStyle& style, std::function<void()> onPress);
    void buildLabels(const SlotCasinoItemStyle& style, const CSlotRoom& room);
    void buildTickets(const CSlotRoom& room);

    ActiveNumber* mJackpot = nullptr;
    int mRoomId;
};
