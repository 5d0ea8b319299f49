/// The entry to the newbie packs. On the channels whose offer runs out, it counts down.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class BeginnerGift : public velk::MyNode {
public:
    /// One that is not active is only a picture.
    explicit BeginnerGift(bool active);

private:
    void buildCountdown();
};
