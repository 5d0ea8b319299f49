/// The score of a caught fish, which rises from where the fish was and fades.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <cstdint>

class FishScore : public velk::MyNode {
public:
    /// Shows itself after a second, while the coins fly, and removes itself about 3.3 s after it was made.
    explicit FishScore(uint64_t score);

private:
    void showScore();

    uint64_t score;
};
