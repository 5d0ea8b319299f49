/// The eight games of the hall with their rooms, by game kind, and the one that the player is in.
#pragma once

#include "Data/Rooms.h"
#include "Protocol/GameKind.h"

#include <memory>
#include <string>
#include <vector>

struct CGameInfoBase {
    virtual ~CGameInfoBase() = default;

    /// The number by which the server knows the game; 0 while it is not open.
    int serverType = 0;
    int reserved = 0;
    std::string title;
    int levelNeeded = 0;
    int vipLevelNeeded = 0;
    /// The badge on the game's entry in the lobby, counted from 1; 0 for none.
    int badge = 0;
    bool unlocked = false;
    /// When the room list last arrived, by the device's clock.
    int64_t listTime = 0;

    /// The head of the room at that position in the last list; null past its end.
    virtual const CRoomBase* roomAt(size_t index) const = 0;
};

template <class RoomClass>
struct CGameInfo : CGameInfoBase {
    using Room = RoomClass;

    std::vector<Room> rooms;

    const CRoomBase* roomAt(size_t index) const final { return index < rooms.size() ? &rooms[index] : nullptr; }
};

template <class RoomClass>
struct CSlotGameInfo : CGameInfo<RoomClass> {
    /// The jackpot that all rooms share.
    int64_t bigPool = 0;
};

struct CSharkGameInfo : CGameInfo<CSharkRoom> {};
struct CForestGameInfo : CGameInfo<CForestRoom> {};
struct CShuihuGameInfo : CSlotGameInfo<CShuihuRoom> {};
struct CFishGameInfo : CGameInfo<CFishRoom> {};
struct CCarsGameInfo : CGameInfo<CCarsRoom> {};
struct CYZMGameInfo : CSlotGameInfo<CYZMRoom> {};
struct CNineLightsGameInfo : CGameInfo<CNineLightsRoom> {};
struct CDouNiuGameInfo : CGameInfo<CDouNiuRoom> {};

class GameMng {
public:
    static constexpr int kNoGame = -1;

    /// Replaces the games by eight empty ones.
    void initGame();
    void initGameTitle();

    size_t count() const { return mGames.size(); }
    /// Empty for a kind that is not in the list.
    std::shared_ptr<CGameInfoBase> getGameInfo(size_t kind) const;

    /// Null before initGame(), and valid until the next one.
    CSharkGameInfo* getSharkGame() const;
    CForestGameInfo* getForestGame() const;
    CShuihuGameInfo* getShuihuGame() const;
    CFishGameInfo* getFishGame() const;
    CCarsGameInfo* getCarsGame() const;
    CYZMGameInfo* getYZMGame() const;
    CNineLightsGameInfo* getNineLightsGame() const;
    CDouNiuGameInfo* getDouNiuGame() const;

    /// The title of the first game of that type; empty when there is none.
    std::string getGameNameByGameType(int serverType) const;

    /// A GameKind, or kNoGame.
    int currentGame = kNoGame;
    /// The leading value of the game list.
    int64_t reserved = 0;

private:
    /// The games' records differ in their type, which the table of games gives to each kind.
    template <class Info>
    Info* gameAs() const;

    std::vector<std::shared_ptr<CGameInfoBase>> mGames;
};
