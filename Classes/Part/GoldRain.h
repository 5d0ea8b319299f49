/// Coins that rain down the whole screen for a few seconds. It stays until its owner removes it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GoldRain : public velk::MyNode {
public:
    GoldRain();

private:
    void dropCoin();
};
