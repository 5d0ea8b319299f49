/// The chips on the cow table: the heaps on the four areas, and every flight of chips between the banker, the areas,
/// the players in the list, the player's own panel and the jackpot.
///
/// A chip on an area stays until it is paid, sent on or cleared; a chip on its way to someone leaves when it gets
/// there.
#pragma once

#include "GameCow/DNCoin.h"
#include "Rules/NNPLaying.h"

#include <array>
#include <vector>

class DNCoinsHeap : public velk::MyNode {
public:
    /// A heap that is paid out sends this many chips at most, and the rest go at once.
    static constexpr size_t kMostPaidChips = 100;
    /// However much lay on an area before the player came, it is shown with no more chips than this.
    static constexpr int kMostRebuiltChips = 100;
    /// How many players in the list the chips go to.
    static constexpr size_t kMostPaidRows = 8;

    /// The areas, the banker and the jackpot stand on a table whose origin is at that point of the heap's parent;
    /// the list of players, and the player's own panel, at their own places in it.
    explicit DNCoinsHeap(engine::Vec2 tableOrigin);

    /// Every chip leaves the table at once, lying or flying.
    void clearHeap();
    /// Lays n chips on the area, spread from its middle.
    void initHeap(int area, int n);
    /// n chips fly in from the point, one after another.
    void addCoinsToHeap(engine::Vec2 from, int area, int n);
    /// A second of the room's bets: two handfuls of chips fly onto the area from the left edge.
    void throwRoomChips(int area);
    /// What lies on the areas already, a chip for each of the room's first chip: for a player who came in late. A
    /// room whose first chip is 0 shows none.
    void rebuildHeaps(const NNPLaying::Bet& bets, int64_t chip);
    /// The banker takes the area's chips, the last laid first.
    void moveCoinsToDealer(int area);
    /// The banker pays chips onto each of the areas.
    void moveCoinsToHeap(const std::vector<int>& areas);
    /// The chips on the table go to the round's winners in the list; with none, they go without a flight.
    void moveCoinsToPlayers();
    /// n chips fly from the area to the player's own panel.
    void moveCoinsToMe(int area, int n);
    /// The jackpot falls to the first of the list.
    void payJP();

    size_t heapSize(int area) const { return mHeaps.at(size_t(area)).size(); }

private:
    DNCoin* newCoin(engine::Vec2 at);
    engine::Vec2 onTable(engine::Vec2 point) const { return point + mTableOrigin; }
    engine::Vec2 heapCentre(int area) const;
    /// A random point of the disc that an area's chips lie on.
    engine::Vec2 scatterPoint(int area) const;
    static engine::Vec2 rowOf(size_t row);

    std::array<std::vector<DNCoin*>, NNPLaying::kAreaCount> mHeaps;
    engine::Vec2 mTableOrigin;
    engine::Frame mLook;
};
