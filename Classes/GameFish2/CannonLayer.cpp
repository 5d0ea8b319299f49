/*
 * Creates the cannons and files them by seat for getCannon. The player's own comes first, followed
 * by its arrow; the loop then fills the other seats in rising order and skips the one already
 * taken.
 */
#include "GameFish2/CannonLayer.h"

#include "Config/DesignScreen.h"
#include "GameFish2/Cannon.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/MyCannonArrow.h"

namespace {

/// From the nearer side of the screen.
constexpr float kSideInset = 400;
constexpr float kBottomY = 45;
constexpr float kTopInset = 84;

} // namespace

engine::Vec2 CannonLayer::seatPosition(int seat)
{
    // Even seats stand on the left and seats 0 and 1 at the bottom, so seat 3 is at (width - 400,
    // height - 84). Cannon::isTop splits the seats the same way and has to agree.
    const float x = seat % 2 == 0 ? kSideInset : ccex::P::width() - kSideInset;
    const float y = seat < 2 ? kBottomY : ccex::P::height() - kTopInset;
    return {x, y};
}

CannonLayer::CannonLayer()
{
    const int mine = FishGameDataMng::Get()->getMyCanIdx();
    auto place = [this](Cannon* cannon, int seat) {
        cannon->setPosition(seatPosition(seat));
        cannons[seat] = addChild(cannon);
    };
    place(new Cannon(true, mine), mine);
    addChild(new MyCannonArrow(mine));
    for (int seat = 0; seat < FishGameDataMng::kSeatCount; ++seat) {
        if (seat != mine)
            place(new Cannon(false, seat), seat);
    }
}

Cannon* CannonLayer::getCannon(int seat) const
{
    const auto found = cannons.find(seat);
    return found == cannons.end() ? nullptr : found->second;
}
