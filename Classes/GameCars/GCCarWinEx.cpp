/*
 * Shows any number of ring positions as a parade. The constructor first works out all places from
 * the number of cars, then each tick turns the next position into a car kind and a colour and puts
 * the car and its label at the places of the same index. The three lists therefore have to stay
 * equally long and in the same order.
 */
#include "GameCars/GCCarWinEx.h"

#include "Audio.h"
#include "GameCars/GCCarShow.h"
#include "GameCars/GCCarSpecial.h"
#include "Rules/CarPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCCarWinEx {
struct Row {
    float carY;
    float labelY;
};
constexpr Row kOnlyRow{-4, 148};
constexpr Row kFrontRow{-3, 156};
constexpr Row kBackRow{7, 340};
constexpr size_t kFrontRowCars = 6;

/// Up to four cars stand at these steps; more share these widths.
constexpr size_t kMostAtFullStep = 4;
constexpr float kCarStep = 16;
constexpr float kLabelStep = 280;
constexpr float kCarRowWidth = 86;
constexpr float kLabelRowWidth = 1390;
constexpr float kLabelMiddle = 667;

constexpr float kLabelScale = 0.8f;
constexpr float kInterval = 0.3f;
} // namespace SrcGCCarWinEx

namespace {

void addRow(std::vector<GCCarWinEx::Place>& places, size_t cars, SrcGCCarWinEx::Row row)
{
    using namespace SrcGCCarWinEx;
    // The middle index centres the row. Four cars have a middle of 1.5 and offsets from -1.5 to
    // 1.5, so the cars stand at x -24, -8, 8 and 24 and the labels at 247, 527, 807 and 1087.
    const float mid = float(cars) * 0.5f - 0.5f;
    const bool full = cars <= kMostAtFullStep;
    // Six cars share the width of 86, about 14.3 each.
    const float step = full ? kCarStep : kCarRowWidth / float(cars);
    const float labelStep = full ? kLabelStep : kLabelRowWidth / float(cars);
    for (size_t i = 0; i < cars; ++i) {
        const float offset = float(i) - mid;
        places.push_back({{step * offset, row.carY}, {kLabelMiddle + labelStep * offset, row.labelY}});
    }
}

} // namespace

std::vector<GCCarWinEx::Place> GCCarWinEx::layout(size_t cars)
{
    using namespace SrcGCCarWinEx;
    std::vector<Place> places;
    // Eight cars make a front row of six and a back row of two, at x -8 and 8. No cars give an
    // empty list.
    if (cars <= kFrontRowCars) {
        addRow(places, cars, kOnlyRow);
    } else {
        addRow(places, kFrontRowCars, kFrontRow);
        addRow(places, cars - kFrontRowCars, kBackRow);
    }
    return places;
}

// The base class is initialised before the members, so it reads the size before the vector is
// moved from.
GCCarWinEx::GCCarWinEx(std::vector<int> positions)
    : GCCarParade("OnShow", SrcGCCarWinEx::kInterval, int(positions.size())), mPositions(std::move(positions))
{
    for (const Place& place : layout(mPositions.size())) {
        mCarPlaces.push_back(place.car);
        mLabelPlaces.push_back(place.label);
    }
    start([this](int index) {
        // A position outside the ring is moved to its nearest end, so both table lookups stay in
        // range.
        const int position = std::clamp(mPositions[size_t(index)], 0, CarPlaying::kRingSize - 1);
        const int carKind = CarPlaying::CarKind[size_t(position)];
        const int colour = CarPlaying::ColorNo[size_t(position)];
        GCCarShow::addAreaPayLabel(this, carKind, colour, mLabelPlaces[size_t(index)], SrcGCCarWinEx::kLabelScale);
        addChild(new GCCarSpecial(carKind, colour))->setPosition(mCarPlaces[size_t(index)]);
        Audio::getInstance()->play("sound_cars_round_stop_common.mp3");
    });
}
