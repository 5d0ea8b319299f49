/*
 * Draws the history as a grid, a column for each round and a row for each area. The constructor
 * reads DNDataMng's list once, takes its last ten entries at most, and picks the picture of each
 * cell from the multiplier unpacked from the entry.
 */
#include "GameCow/DNHistory.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "GameCow/DNDataMng.h"
#include "velk_engine2dx/Kit.h"

#include <climits>

namespace DNHisSrc {
const SpriteInfo his_bg{"dn_his_bg.png", {668, 330}};
const SpriteInfo his_win{"dn_his_win.png"};
const SpriteInfo his_lose{"dn_his_lose.png"};
const SpriteInfo his_now{"dn_his_now.png", {300, 550}};
const SpriteInfo his_now_bg{"dn_his_now_bg.png", {300, 303}};
const SpriteInfo his_dot{"dn_his_dot.png", {300, 510}};
/// Column i is the i-th oldest round shown, row a is area a.
constexpr Vec2 kFirstCell{330, 170};
constexpr float kColumnStep = 81;
constexpr float kRowStep = 90;
} // namespace DNHisSrc

using namespace DNHisSrc;

namespace {

// Undoes the packing of the history entry. The shift is done unsigned, and the narrowing to int8_t
// brings the sign back: area 1 of 0xFD02FF01 is 0xFF, so -1, a lost hand.
int8_t multiplierOf(DNDataHis entry, int area)
{
    return static_cast<int8_t>(static_cast<uint32_t>(entry) >> (area * CHAR_BIT));
}

} // namespace

DNHistory::DNHistory() : MenuMidBase(0, false, 0)
{
    setTitle(TextMng::get("DNHistoryTitle"));
    // Laid out on the narrowest screen, and kept in the middle of a wider one.
    Node* grid = addChild(new Node);
    grid->setPosition({(ccex::P::width() - kMinDesignWidth) / 2, 0});
    grid->addChild(LoadSprite(his_bg));

    const auto& all = DNDataMng::Get()->histories;
    const size_t shown = std::min(all.size(), kColumns);
    // An empty history must stop here, since markNewest subtracts one from an unsigned count.
    if (shown == 0)
        return;
    markNewest(grid, shown);
    const auto first = all.end() - std::ptrdiff_t(shown);
    for (size_t column = 0; column < shown; ++column) {
        for (int area = 0; area < NNPLaying::kAreaCount; ++area) {
            Sprite* cell =
                grid->addChild(LoadSprite(multiplierOf(first[std::ptrdiff_t(column)], area) >= 1 ? his_win : his_lose));
            cell->setPosition({kFirstCell.x + kColumnStep * float(column), kFirstCell.y + kRowStep * float(area)});
        }
    }
}

void DNHistory::markNewest(Node* grid, size_t columns)
{
    // With ten rounds the newest stands at 330 + 81 * 9 = 1059; the marks take just their height
    // from their own SpriteInfo.
    const float x = kFirstCell.x + kColumnStep * float(columns - 1);
    for (const SpriteInfo* mark : {&his_now, &his_dot, &his_now_bg})
        grid->addChild(LoadSprite(*mark))->setPosition({x, mark->position.y});
}
