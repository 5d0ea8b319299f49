/*
 * Turns one result into a small picture: a car in its ring, a group of cars, or a special's badge.
 * canShow() decides whether a result can be drawn, and make() asks it before building the icon.
 */
#include "GameCars/GCHistoryItem.h"

#include "GameCars/GCDataMng.h"
#include "GameCars/GCHistoryCar.h"
#include "GameCars/GCHistorySpecial.h"
#include "Part/WidgetKit.h"

namespace SrcGCHistoryItem {
constexpr float kGroupScale = 0.65f;
constexpr Vec2 kThreeColours[] = {{0, 11}, {13, -11}, {-13, -11}};
constexpr Vec2 kFourCars[] = {{-12, 11}, {12, 11}, {12, -11}, {-12, -11}};
/// The rings count colours the other way round from the game.
constexpr int ringOf(int colour)
{
    // Colour 0 becomes the last ring and the last colour becomes ring 0.
    return Rules::kColorCount - 1 - colour;
}
/// Kinds from 3 on have a mark of their own, from the second.
constexpr int kFirstMarkedKind = 3;
// Subtracted from the kind: kind 3 gets mark 1, since mark 0 belongs to a single with a value.
constexpr int kMarkOfKind = 2;
} // namespace SrcGCHistoryItem

GCHistoryItem::GCHistoryItem(int kind, int value, int position)
{
    using namespace SrcGCHistoryItem;

    // The position indexes the car and colour tables below, so one off the ring leaves the node
    // empty.
    if (!CarPlaying::isOnRing(position))
        return;
    const int car = CarPlaying::CarKind[position];
    const int ring = ringOf(CarPlaying::ColorNo[position]);
    switch (kind) {
    case CarPlaying::kSingle:
        if (value == 0)
            addChild(new GCHistoryCar(car, ring));
        else
            addChild(new GCHistorySpecial(0, value));
        break;
    case CarPlaying::kOneCar:
        // This colour already counts as the rings do, so it does not go through ringOf().
        for (int colour = 0; colour < Rules::kColorCount; ++colour)
            addChild(scaled(placed(new GCHistoryCar(car, colour), kThreeColours[colour]), kGroupScale));
        break;
    case CarPlaying::kOneColor:
        for (int each = 0; each < Rules::kKindCount; ++each)
            addChild(scaled(placed(new GCHistoryCar(each, ring), kFourCars[each]), kGroupScale));
        break;
    default:
        if (kind >= kFirstMarkedKind && kind < CarPlaying::kResultKindCount)
            addChild(new GCHistorySpecial(kind - kMarkOfKind, value));
        break;
    }
}

bool GCHistoryItem::canShow(int kind, int value, int position)
{
    // A train's value is its length in lamps, hence the limit by the ring's size; other kinds may
    // carry larger values.
    return CarPlaying::isOnRing(position) && (kind != CarPlaying::kTrain || value <= CarPlaying::kRingSize);
}

GCHistoryItem* GCHistoryItem::make(const GCHis& entry)
{
    return canShow(entry.kind, entry.value, entry.position) ? new GCHistoryItem(entry.kind, entry.value, entry.position)
                                                            : nullptr;
}
