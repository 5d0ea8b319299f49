/// The room list of a round game: a backdrop, a bobbing title, and a row of room cards whose names pulse one after
/// the other. The five games' lists are this one with a table.
#pragma once

#include "ClientHelper.h"
#include "Data/GameMng.h"
#include "Data/MsgTrans.h"
#include "Lobby/RoundCasinoItem.h"
#include "Protocol/CasinoMessages.h"
#include "Reply.h"
#include "engine/Sprite.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Descriptors.h"

#include <vector>

/// Where one game's list differs.
struct RoundCasinoStyle {
    int gameKind = 0;
    /// One is picked at random. Without any the list is silent.
    std::vector<const char*> music;
    velk::engine2d_helper::SpriteInfo background;
    /// On a board that faces the camera, behind the cards' figures.
    bool backgroundOnBoard = true;
    velk::engine2d_helper::SpriteInfo title;
    float titleScale = 1;
    float titleJump = 8;
    bool stars = true;
    /// Otherwise the cards stand at fixed steps from the left.
    bool centredRow = true;
    /// The wait opens even when the request could not be sent.
    bool waitsUnsent = false;
};

/// What the five lists do with a room record of the wire.
namespace RoundRooms {

enum class Zeros { EndTheChips, AreSkipped };

template <class Room, class Record>
void rebuild(CGameInfo<Room>& game, const std::vector<Record>& records, Zeros zeros = Zeros::EndTheChips);

} // namespace RoundRooms

class RoundCasino : public velk::MyLayer {
public:
    const std::vector<RoundCasinoItem*>& entries() const { return mEntries; }

    /// Shows the rooms of the list's game, as the last reply left them.
    void onLoadOK();

protected:
    using MakeEntry = std::function<RoundCasinoItem*(int index, std::function<void()> onPress)>;

    /// `makeEntry` builds the card of a room of the data hub.
    RoundCasino(const RoundCasinoStyle& style, MakeEntry makeEntry, std::function<size_t()> roomCount);

    /// Sends the list's request; its reply rebuilds the rooms and shows them.
    template <class Reply>
    void requestRooms(bool (*send)(const ReplyHandler<Reply>&), void (*rebuild)(const Reply&))
    {
        send(awaitReply(this, [this, rebuild](const Reply& reply) { _onListResult(reply, rebuild); },
                        {.waitUnsent = mStyle.waitsUnsent}));
    }

    /// The same, for a list whose rooms are the reply's as they come, kept in `game()`.
    template <class Reply, class Game>
    void requestRooms(bool (*send)(const ReplyHandler<Reply>&), Game& (*game)())
    {
        send(awaitReply(this,
                        [this, game](const Reply& reply) {
                            RoundRooms::rebuild(game(), reply.rooms);
                            onLoadOK();
                        },
                        {.waitUnsent = mStyle.waitsUnsent}));
    }

    template <class Reply>
    void _onListResult(const Reply& reply, void (*rebuild)(const Reply&))
    {
        rebuild(reply);
        onLoadOK();
    }

private:
    void buildBackground();
    void playMusic();
    void startNameAct();

    const RoundCasinoStyle& mStyle;
    MakeEntry mMakeEntry;
    std::function<size_t()> mRoomCount;
    engine::Sprite* mTitle = nullptr;
    std::vector<RoundCasinoItem*> mEntries;
    size_t mNameActIndex = 0;
};

template <class Room, class Record>
void RoundRooms::rebuild(CGameInfo<Room>& game, const std::vector<Record>& records, Zeros zeros)
{
    game.listTime = velk::Clock::wallSeconds();
    game.rooms.clear();
    for (const Record& record : records) {
        Room& room = game.rooms.emplace_back();
        MsgTrans::Copy(room, record.base);
        for (const uint32_t chip : record.chips) {
            if (chip != 0)
                room.chips.push_back(chip);
            else if (zeros == Zeros::EndTheChips)
                break;
        }
        room.betLimit = record.betLimit;
    }
}
