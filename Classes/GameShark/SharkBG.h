/// The backdrop behind the gold shark's ring, far behind the screen: calm between rounds, and the birds', the beasts'
/// or the sharks' while a stop shows its species.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class GSFishBG;

class SharkBG : public velk::MyNode {
public:
    enum Picture : int { kIdle = 0, kBirds = 1, kBeasts = 2, kSharks = 3 };

    SharkBG();

    /// An unknown picture is the idle one. The fish layer shows over the idle picture alone.
    void setPicture(int picture);
    GSFishBG* fishLayer() const { return mFish; }
    /// The group's picture of a species.
    static Picture pictureOf(int species);
    /// Every picture that it may show.
    static std::vector<std::string> pictures();
    int picture() const { return mPicture; }

private:
    engine::Sprite* mSprite = nullptr;
    GSFishBG* mFish = nullptr;
    int mPicture = kIdle;
};
