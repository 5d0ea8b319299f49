/*
 * Fills the strip, 14 icons set 67 apart, from the model's history and then takes later results
 * one at a time. A result that cannot be drawn reaches the base class as null instead of as an
 * icon.
 */
#include "GameCars/GCHistory.h"

#include "GameCars/GCDataMng.h"
#include "GameCars/GCHistoryItem.h"

namespace SrcGCHistory {
constexpr RoundHistory::Layout kStrip{.capacity = 14, .origin = {395, 453}, .step = {67, 0}};
} // namespace SrcGCHistory

GCHistory::GCHistory() : RoundHistory(SrcGCHistory::kStrip)
{
    fill(GCDataMng::Get()->history, GCHistoryItem::make);
}

void GCHistory::addItem(int kind, int value, int position)
{
    RoundHistory::addItem(GCHistoryItem::canShow(kind, value, position) ? new GCHistoryItem(kind, value, position)
                                                                        : nullptr);
}
