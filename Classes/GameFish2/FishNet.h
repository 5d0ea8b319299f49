/// The net that opens where a bullet hit: it pops, wobbles and closes in 0.7 s, with a burst of stars.
#pragma once

#include "GameFish2/FishSeatArt.h"
#include "velk_engine2dx/BaseNodes.h"

namespace SrcFishNet {
/// [VIP level][grade][variant], as the bullets.
extern const FishSeatArt::FamilyTable spNet;
} // namespace SrcFishNet

class FishNet : public velk::MyNode {
public:
    static constexpr float kSeconds = 0.7f;

    /// Only the player's own nets are heard, and at most once in two seconds.
    FishNet(int vipLevel, int cannonForm, int own);

private:
    static void playSound();
};
