#include "GameForest/FPHistory.h"

#include "GameForest/FPDataMng.h"
#include "GameForest/FPHistoryItem.h"

namespace SrcFPHistory {
/// Only the new icon moves while the strip fills; the side strip moves them all every time.
constexpr RoundHistory::Layout kAlong{.origin = {400, 453}, .step = {62, 0}, .itemScale = 0.74f};
constexpr RoundHistory::Layout kUp{.origin = {76, 46}, .step = {0, 82}, .itemScale = 1, .slideAll = true};

RoundHistory::Layout layoutOf(bool horizontal, int capacity)
{
    RoundHistory::Layout layout = horizontal ? kAlong : kUp;
    layout.capacity = capacity;
    return layout;
}
} // namespace SrcFPHistory

FPHistory::FPHistory(bool horizontal, int capacity) : RoundHistory(SrcFPHistory::layoutOf(horizontal, capacity))
{
    fill(FPDataMng::Get()->histories, [](uint8_t code) { return new FPHistoryItem(code); });
}

void FPHistory::addItem(uint8_t code)
{
    RoundHistory::addItem(new FPHistoryItem(code));
}
