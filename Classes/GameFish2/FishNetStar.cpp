/*
 * Builds one star as a child sprite with an additive blend, either tinted or dimmed, and names the
 * star pictures for the VIP levels.
 */
#include "GameFish2/FishNetStar.h"

#include "GameFish2/FishDraw.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishNetStar {
const FishSeatArt::LevelTable spStar = [] {
    // Level 0 is group 0, which byGroup names "fish_net_star0.png"; its picture goes without a
    // number, so that one entry is replaced.
    FishSeatArt::LevelTable table = FishSeatArt::byGroup("fish_net_star");
    table[0].image = "fish_net_star.png";
    return table;
}();
} // namespace SrcFishNetStar

namespace {

/// Adds the star's light to the sea's.
constexpr Blend kGlow{BlendFactor::One, BlendFactor::DestinationAlpha};
constexpr uint8_t kUntintedOpacity = 132;

} // namespace

FishNetStar::FishNetStar(const Frame& picture, bool tinted)
{
    Sprite* star = addChild(new Sprite(picture));
    star->setBlend(kGlow);
    if (tinted) {
        const auto red = uint8_t(FishDraw::next() % 230);
        const auto green = uint8_t(FishDraw::next() % 200);
        star->setColor({red, green, 0, 255});
    } else {
        star->setOpacity(kUntintedOpacity);
    }
}
