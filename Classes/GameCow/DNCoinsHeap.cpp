/*
 * Runs the chips of the table between the players, the areas and the banker. Chips that come to
 * rest on an area are recorded in that area's heap, and the later moves to the banker or the
 * players empty the heap again. Payments to the player and from the jackpot use chips of their own
 * and leave the heaps alone. The heaps hold plain pointers to child nodes, so a chip must leave
 * its heap no later than it leaves the table.
 */
#include "GameCow/DNCoinsHeap.h"

#include "GameCow/DNDataMng.h"
#include "GameCow/DNSrc.h"
#include "other/shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>
#include <cmath>

namespace SrcDNCoinsHeap {
constexpr Vec2 posSelf{151, 648};
constexpr Vec2 posJackpot{676, 557};
constexpr Vec2 posFirstRow{94, 555};
constexpr float kRowHeight = 86;
/// The chips of an area lie on a disc this wide.
constexpr float kHeapWidth = 90;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kArrivalSeconds = 0.7f;
constexpr float kChipAfterChip = 0.05f;
constexpr float kFlightSeconds = 0.5f;
/// The banker's payment and the jackpot come in a quick stream of many chips.
constexpr int kStreamChips = 50;
constexpr float kStreamChipAfterChip = 0.02f;
/// A heap leaves for the banker within a second, and for the players within this.
constexpr float kToBankerSeconds = 1;
constexpr float kToPlayersSeconds = 0.6f;
/// The room's chips come in handfuls from anywhere along the left edge up to this height.
constexpr int kRoomChips = 8;
constexpr int kRoomHandfuls = 2;
constexpr float kRoomChipsHighest = 600;
/// A draw of the shared generator as a fraction.
constexpr float kDrawScale = 1.0f / 4294967296.0f;
} // namespace SrcDNCoinsHeap

using namespace SrcDNCoinsHeap;

DNCoinsHeap::DNCoinsHeap(Vec2 tableOrigin) : mTableOrigin(tableOrigin), mLook(DNCoin::look()) {}

DNCoin* DNCoinsHeap::newCoin(Vec2 at)
{
    return addChild(new DNCoin(at, mLook));
}

Vec2 DNCoinsHeap::heapCentre(int area) const
{
    return onTable(DNSrc::bet_pos.at(size_t(area)));
}

// One draw picks the distance from the disc's left edge, the other the height along the chord
// there. With u at 0.5, r is 45 and h is 45, so the chip lies on the vertical diameter; at the
// edge h shrinks to 0. The max keeps a rounding error from giving the root a negative value.
Vec2 DNCoinsHeap::scatterPoint(int area) const
{
    velk::Random& random = *Zorv::GetRandom();
    const float u = float(random.next()) * kDrawScale;
    const float v = float(random.next()) * kDrawScale;
    const float r = kHeapWidth * u;
    const float h = std::sqrt(std::max(0.0f, kHeapWidth * r - r * r));
    const Vec2 centre = heapCentre(area);
    return {centre.x - kHeapWidth / 2 + r, centre.y - h + 2 * h * v};
}

Vec2 DNCoinsHeap::rowOf(size_t row)
{
    return {posFirstRow.x, posFirstRow.y - kRowHeight * float(row)};
}

void DNCoinsHeap::clearHeap()
{
    // This also takes chips that are in flight and belong to no heap; the heaps are emptied too,
    // as their pointers would outlive the chips.
    cancelAllTimers();
    for (auto& heap : mHeaps)
        heap.clear();
    removeAllChildren();
}

void DNCoinsHeap::initHeap(int area, int n)
{
    for (int k = 0; k < std::min(n, kMostRebuiltChips); ++k) {
        DNCoin* coin = newCoin(heapCentre(area));
        mHeaps.at(size_t(area)).push_back(coin);
        coin->stopAllActions();
        coin->run(moveTo(kSpreadSeconds, scatterPoint(area)));
    }
}

void DNCoinsHeap::addCoinsToHeap(Vec2 from, int area, int n)
{
    for (int k = 0; k < n; ++k) {
        DNCoin* coin = newCoin(from);
        coin->moveToDelay(scatterPoint(area), float(k) * kChipAfterChip, kArrivalSeconds);
        // The chip counts as part of the heap from now on, even while it is still hidden or
        // flying.
        mHeaps.at(size_t(area)).push_back(coin);
    }
}

void DNCoinsHeap::throwRoomChips(int area)
{
    velk::Random& random = *Zorv::GetRandom();
    for (int handful = 0; handful < kRoomHandfuls; ++handful) {
        const float y = float(random.next()) * kDrawScale * kRoomChipsHighest;
        addCoinsToHeap({0, y}, area, kRoomChips);
    }
}

void DNCoinsHeap::rebuildHeaps(const NNPLaying::Bet& bets, int64_t chip)
{
    // Without a chip value there is nothing to divide by, and the heaps stay as they are.
    if (chip == 0)
        return;
    // Only whole chips count: a bet of 2500 with chips of 1000 makes two. The clamp works in 64
    // bits, so a very large bet cannot overflow the int.
    for (int area = 0; area < NNPLaying::kAreaCount; ++area)
        initHeap(area, int(std::clamp<int64_t>(bets.at(size_t(area)) / chip, 0, kMostRebuiltChips)));
}

void DNCoinsHeap::moveCoinsToDealer(int area)
{
    auto& heap = mHeaps.at(size_t(area));
    // The size is taken before the loop empties the heap. Four chips leave after 0, 0.25, 0.5 and
    // 0.75 s; an empty heap never reaches the division.
    const float count = float(heap.size());
    for (int k = 0; !heap.empty(); ++k) {
        DNCoin* coin = heap.back();
        heap.pop_back();
        coin->moveToAndRemove(onTable(DNSrc::kBankerPoint), kToBankerSeconds * float(k) / count, kFlightSeconds);
    }
}

void DNCoinsHeap::moveCoinsToHeap(const std::vector<int>& areas)
{
    for (const int area : areas) {
        for (int k = 0; k < kStreamChips; ++k) {
            DNCoin* coin = newCoin(onTable(DNSrc::kBankerPoint));
            coin->stopAllActions();
            coin->run(sequence(delay(float(k) * kStreamChipAfterChip), moveTo(kArrivalSeconds, scatterPoint(area))));
            // The chips join the heap, so that moveCoinsToPlayers can pay them out with the rest.
            mHeaps.at(size_t(area)).push_back(coin);
        }
    }
}

void DNCoinsHeap::moveCoinsToPlayers()
{
    const auto& users = DNDataMng::Get()->users;
    size_t winners = 0;
    // Counting stops at the first row without a win, so a winner listed after a loser gets no
    // chips here.
    while (winners < std::min(users.size(), kMostPaidRows) && users[winners].win >= 1)
        ++winners;

    for (auto& heap : mHeaps) {
        const size_t flying = winners == 0 ? 0 : std::min(heap.size(), kMostPaidChips);
        for (size_t k = 0; k < heap.size(); ++k) {
            // With no winners flying is 0, so each chip is removed here and the divisions by
            // flying and winners below are not reached.
            if (k >= flying) {
                heap[k]->removeFromParent();
                continue;
            }
            // The first chips leave last: with three flying, the waits are 0.6, 0.4 and 0.2 s. The
            // remainder deals them to the winners' rows in turn.
            const float wait = kToPlayersSeconds * float(flying - k) / float(flying);
            heap[k]->moveToAndRemove(rowOf(k % winners), wait, kFlightSeconds);
        }
        // The flying chips will remove themselves, so their pointers are dropped now.
        heap.clear();
    }
}

void DNCoinsHeap::moveCoinsToMe(int area, int n)
{
    for (int k = 0; k < n; ++k)
        newCoin(heapCentre(area))->moveToAndRemove(posSelf, float(k) * kChipAfterChip, kFlightSeconds);
}

void DNCoinsHeap::payJP()
{
    // The whole stream goes to the first row; the last chip sets off after 0.98 s and is gone at
    // about 1.48 s.
    for (int k = 0; k < kStreamChips; ++k)
        newCoin(onTable(posJackpot))->moveToAndRemove(rowOf(0), float(k) * kStreamChipAfterChip, kFlightSeconds);
}
