/// One lamp of the gold shark's ring: the picture of its species, unlit or lit.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class GSMarryNode : public velk::MyNode {
public:
    /// The lamp of that ring position; the sprite stands at its place, the node at the origin.
    explicit GSMarryNode(int lamp);

    /// Lit now and, when the seconds are above 0, unlit again after them.
    void act(float seconds);
    /// Blinks for 2.6 s, ending lit.
    void win();
    /// Unlit, and its blinking stopped.
    void reset();
    void setLit(bool lit);

    static engine::Vec2 ringPlace(int lamp);
    /// Every lit picture of the ring.
    static std::vector<std::string> litPictures();

    int lamp() const { return mLamp; }
    bool isLit() const { return mLit; }

private:
    engine::Sprite* mSprite = nullptr;
    int mPicture = 0;
    int mLamp = 0;
    bool mLit = false;
};
