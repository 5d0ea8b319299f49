/// The four seats' cannons around the sea, two at the bottom and two at the top, with the player's own placed first.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <map>

class Cannon;

class CannonLayer : public velk::MyLayer {
public:
    CannonLayer();

    /// Null for a seat that has none.
    Cannon* getCannon(int seat) const;
    /// Where that seat's cannon stands, in the layer.
    static engine::Vec2 seatPosition(int seat);

    /// By seat; the cannons are the layer's children.
    std::map<int, Cannon*> cannons;
};
