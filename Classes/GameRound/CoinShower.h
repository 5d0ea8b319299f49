/// The coins that fly about a wheel's bet panel: from the room's players to the areas while bets are taken, from the
/// stacks to the winning ones at the result, and from there down the list of players.
#pragma once

#include "Rules/Wheel.h"
#include "velk_engine2dx/BaseNodes.h"

#include <array>
#include <functional>

class Roster;

class CoinShower : public velk::MyNode {
public:
    using Places = std::array<engine::Vec2, Rules::kAreaCount>;

    /// The places are the stacks', by area. Flights from the list only start while `isShown` says so, and there are
    /// at least `fewestFromList` a second.
    CoinShower(const Roster& roster, const Places& stacks, std::function<bool()> isShown, int fewestFromList = 1);

    /// A stream of coins, each flying for about a second.
    void fly(engine::Vec2 from, engine::Vec2 to, int coins, float scale = 1, float delay = 0);
    /// While betting: every second a few streams from the list to random stacks, with a coin sound that loops.
    void flyFromList(bool on);
    /// One second's streams from the list, while `isShown` says so.
    void flyFromListOnce();
    /// From every stack to a point above each stack that won.
    void gather(const Rules::AreaAmounts& allWins);
    /// From each winning stack to the player's win, and down the list of players, to a coin sound that `hushed`
    /// follows once it has stopped.
    void payOut(const Rules::AreaAmounts& myWins, const Rules::AreaAmounts& allWins, engine::Vec2 winNumber,
                std::function<void()> hushed = {});
    /// From every stack to that point.
    void gatherAt(engine::Vec2 point);

    bool isFlyingFromList() const;

protected:
    /// Silences the coins of a panel that goes away.
    void onExitStarted() override;

private:
    void stopPaySound();

    const Roster& mRoster;
    Places mStacks;
    std::function<bool()> mIsShown;
    int mFewestFromList;
    int mBetSoundId = 0;
    int mPaySoundId = 0;
};
