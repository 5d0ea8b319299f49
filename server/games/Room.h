/// A room of any game: who may enter, who is in it, and telling each of the others' comings and goings.
#pragma once

#include "Protocol/CasinoMessages.h"
#include "server/hall/Player.h"

#include <memory>
#include <optional>

namespace server {

class Room {
public:
    Room(Hall& hall, const CasinoBaseInfo& door) : mHall(hall), mDoor(door) {}
    virtual ~Room() = default;

    bool admits(const Account& account) const;
    /// Whether the player may come in now. A room may ask more than its door does.
    virtual bool lets(const Player& player) const { return admits(player.account()); }
    /// These two are for Player::enterRoom and Player::leaveRoom.
    virtual void enter(Player& player);
    virtual void leave(Player& player);
    virtual void tick() {}

    virtual std::vector<Account> robots() const { return {}; }
    /// What the player has at stake on a coming draw, which the screens leave out of the score that they show; nothing
    /// while a result with a share of theirs is being shown, when the books have it and the screen has yet to.
    virtual std::optional<int64_t> stakeOf(const Player&) const { return 0; }
    /// Of the players, then of the robots.
    std::vector<PlayerSimpleInfo> cards() const;

protected:
    Hall& hall() const { return mHall; }
    const CasinoBaseInfo& door() const { return mDoor; }
    const std::vector<Player*>& players() const { return mPlayers; }

    /// One who sits in no other seat now, and would be let in.
    Account makeRobot() const;
    /// What a robot that has run dry buys.
    int64_t robotPurse() const;

private:
    void announce(const Player& player, ntf_casino_action::Action action);

    Hall& mHall;
    CasinoBaseInfo mDoor;
    std::vector<Player*> mPlayers;
};

/// A game's rooms, in the order of their ids.
std::vector<std::unique_ptr<Room>> makeRooms(Hall& hall, GameKind game);

} // namespace server
