/// The room list of a slot machine: a scene with drifting leaves and clouds, and a card for each room but the special
/// one, which the full-board collection enters. The two machines' lists are this one with a table.
#pragma once

#include "ClientHelper.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Data/MsgTrans.h"
#include "Data/WireValues.h"
#include "Lobby/SlotCasinoItem.h"
#include "Protocol/SlotMessages.h"
#include "Reply.h"
#include "engine/Sprite.h"
#include "velk/Clock.h"

#include <vector>

/// Where one machine's list differs.
struct SlotCasinoStyle {
    int gameKind = 0;
    const char* music = nullptr;
    velk::engine2d_helper::SpriteInfo background;
    velk::engine2d_helper::SpriteInfo title;
    /// Of the first card, when the row is full.
    float rowLeft = 0;
    /// The water-margin list has the full-board button.
    bool dragonHead = false;
};

class SlotCasino : public velk::MyLayer {
public:
    /// The room that only the full-board collection enters.
    static constexpr int kSpecialRoomId = 4;

    const std::vector<SlotCasinoItem*>& entries() const { return mEntries; }

    /// Shows the rooms of the machine, as the last reply left them.
    void onLoadOK();

protected:
    using MakeEntry = std::function<SlotCasinoItem*(int index, std::function<void()> onPress)>;

    SlotCasino(const SlotCasinoStyle& style, MakeEntry makeEntry, std::function<const std::vector<int>()> roomIds);

    /// Sends the list's request; its reply rebuilds the machine's rooms and shows them.
    template <class Info, class Reply>
    void requestRooms(bool (*send)(const ReplyHandler<Reply>&), Info* (GameMng::*game)() const)
    {
        send(awaitReply(
            this, [this, game](const Reply& reply) { _onListResult(*(DataMng::Get()->games().*game)(), reply); }));
    }

    template <class Info, class Reply>
    void _onListResult(Info& game, const Reply& reply)
    {
        rebuild(game, Reply::kId, reply);
        onLoadOK();
    }

private:
    template <class Info>
    static void rebuild(Info& game, int messageId, const SlotRoomsBody& reply);

    void buildScene();

    const SlotCasinoStyle& mStyle;
    MakeEntry mMakeEntry;
    std::function<const std::vector<int>()> mRoomIds;
    engine::Sprite* mTitle = nullptr;
    std::vector<SlotCasinoItem*> mEntries;
};

// A spoilt pool shows as empty, until the room's own notices bring it.
template <class Info>
void SlotCasino::rebuild(Info& game, int messageId, const SlotRoomsBody& reply)
{
    game.bigPool = WireValues::count(messageId, reply.bigPool).value_or(0);
    game.listTime = velk::Clock::wallSeconds();
    game.rooms.clear();
    for (const SlotCasinoInfo& record : reply.rooms) {
        auto& room = game.rooms.emplace_back();
        MsgTrans::Copy(room, record.base);
        room.firstSmallPool = WireValues::count(messageId, record.firstSmallPool).value_or(0);
        room.secondSmallPool = WireValues::count(messageId, record.secondSmallPool).value_or(0);
        for (const uint32_t bet : record.chips) {
            if (bet == 0)
                break;
            room.bets.push_back(bet);
        }
    }
}
