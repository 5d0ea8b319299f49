/// The nine-lights win display: the winning animals dance in 3D, each with its multipliers below it, and the display
/// leaves by itself after 8 s. It draws in front of the ring's backdrop.
#pragma once

#include "GameNineLights/NLWinData.h"
#include "velk_engine2dx/BaseNodes.h"

#include <string>

class NLWin : public velk::MyNode {
public:
    /// At most four rows are shown.
    static constexpr size_t kMostRows = 4;

    explicit NLWin(const std::vector<NLWinData>& rows);

    static std::string model(int kind);
};
