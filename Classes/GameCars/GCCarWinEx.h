/// The display of several stops or a train: a row of cars, two rows past six, each with its area's pay beneath.
#pragma once

#include "GameCars/GCCarParade.h"
#include "engine/Geometry.h"

#include <vector>

class GCCarWinEx : public GCCarParade {
public:
    struct Place {
        /// In the model's space, x and y.
        engine::Vec2 car;
        /// On the screen.
        engine::Vec2 label;
    };

    /// Ring positions, in the order in which they were lit.
    explicit GCCarWinEx(std::vector<int> positions);

    /// Of each of that many cars.
    static std::vector<Place> layout(size_t cars);

private:
    std::vector<int> mPositions;
    std::vector<engine::Vec2> mCarPlaces;
    std::vector<engine::Vec2> mLabelPlaces;
};
