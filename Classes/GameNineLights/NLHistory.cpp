/*
 * Fills the strip from NLDataMng's history when built, then adds a tile for each later result.
 */
#include "GameNineLights/NLHistory.h"

#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLHistoryItem.h"

namespace SrcNLHistory {
// Fourteen places 67 apart, starting at x 395, end at 395 + 13 * 67 = 1266.
constexpr RoundHistory::Layout kStrip{.capacity = 14, .origin = {395, 453}, .step = {67, 0}};
} // namespace SrcNLHistory

NLHistory::NLHistory() : RoundHistory(SrcNLHistory::kStrip)
{
    fill(NLDataMng::Get()->histories, NLHistoryItem::make);
}

void NLHistory::addItem(int special, int extra, int cell)
{
    RoundHistory::addItem(NLHistoryItem::canShow(special, cell) ? new NLHistoryItem(special, extra, cell) : nullptr);
}
