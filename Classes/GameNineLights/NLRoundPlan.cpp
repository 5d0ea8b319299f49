/*
 * Turns a cell or a result type into sounds and display rows, and keeps no state of its own. Kind
 * and colour come from the ring tables in NLPlaying; together they name a bet area, whose pay is
 * read from the caller's table. The three row builders serve different shapes of result: one cell,
 * many cells and the whole board.
 */
#include "GameNineLights/NLRoundPlan.h"

#include <algorithm>
#include <array>
#include <utility>

namespace SrcNLRoundPlan {
/// By bet area.
constexpr const char* kAreaVoices[Rules::kAreaCount] = {
    "sound_forest_panda_yellow.mp3", "sound_nine_ele_yellow.mp3",    "sound_nine_tiger_yellow.mp3",
    "sound_forest_lion_yellow.mp3",  "sound_forest_panda_green.mp3", "sound_nine_ele_green.mp3",
    "sound_nine_tiger_green.mp3",    "sound_forest_lion_green.mp3",  "sound_forest_panda_red.mp3",
    "sound_nine_ele_red.mp3",        "sound_nine_tiger_red.mp3",     "sound_forest_lion_red.mp3",
};
/// By animal kind.
constexpr const char* kWinSounds[Rules::kKindCount] = {"sound_nine_lights_win1.mp3", "sound_nine_lights_win2.mp3",
                                                       "sound_nine_lights_win3.mp3", "sound_nine_lights_win4.mp3"};
} // namespace SrcNLRoundPlan

using namespace SrcNLRoundPlan;

namespace {

// The area index is not checked here, so kind and colour must belong to an animal's area.
int payOf(int kind, int colour, const Rules::AreaPays& pays)
{
    return pays[size_t(Rules::areaOf(kind, colour))];
}

std::vector<int> paysInAllColours(int kind, const Rules::AreaPays& pays)
{
    std::vector<int> row;
    for (int colour = 0; colour < Rules::kColorCount; ++colour)
        row.push_back(payOf(kind, colour, pays));
    return row;
}

} // namespace

namespace NLRoundPlan {

const char* cellVoice(int cell)
{
    // A cell off the ring makes at() throw.
    const int area = NLPlaying::BetIndex.at(size_t(cell));
    // A negative area index falls back on the first voice.
    return kAreaVoices[size_t(std::max(area, 0))];
}

const char* winSound(int kind)
{
    // The lotus, kind 4, is clamped to the last animal's fanfare.
    return kWinSounds[size_t(std::clamp(kind, 0, Rules::kKindCount - 1))];
}

std::vector<NLWinData> rowsOfCell(int type, int cell, int extra, const Rules::AreaPays& pays)
{
    const int kind = NLPlaying::Kind.at(size_t(cell));
    const int colour = NLPlaying::Color.at(size_t(cell));
    switch (type) {
    // Takes the extra value instead of a pay, so no bet area is looked up.
    case NLPlaying::kJackpot: return {{kind, {extra}}, {kind, {extra}}};
    // The cell gives only the colour here; its own kind is not used, and the rows run through all
    // the animals.
    case NLPlaying::kOneColor: {
        std::vector<NLWinData> rows;
        for (int each = 0; each < Rules::kKindCount; ++each)
            rows.push_back({each, {payOf(each, colour, pays)}});
        return rows;
    }
    case NLPlaying::kLowAnimal:
    case NLPlaying::kHighAnimal: return {{kind, paysInAllColours(kind, pays)}, {kind, paysInAllColours(kind, pays)}};
    default: return {{kind, {payOf(kind, colour, pays)}}, {kind, {payOf(kind, colour, pays)}}};
    }
}

std::vector<NLWinData> rowsOfCells(const std::vector<int>& cells, const Rules::AreaPays& pays)
{
    std::vector<NLWinData> rows;
    std::array<bool, Rules::kAreaCount> listed{};
    for (const int cell : cells) {
        const int kind = NLPlaying::Kind.at(size_t(cell));
        const int colour = NLPlaying::Color.at(size_t(cell));
        // An area drawn on both of its cells is paid once, and so shows its pay once.
        if (std::exchange(listed[size_t(Rules::areaOf(kind, colour))], true))
            continue;
        const int pay = payOf(kind, colour, pays);
        // A row gathers its kind's pays in the order of the cells: panda yellow at 20, panda red
        // at 46 and panda yellow again give the one row {0, {20, 46}}.
        const auto row = std::ranges::find(rows, kind, &NLWinData::kind);
        if (row != rows.end())
            row->multipliers.push_back(pay);
        else
            rows.push_back({kind, {pay}});
    }
    return rows;
}

std::vector<NLWinData> rowsOfAll(int type, int extra, const Rules::AreaPays& pays)
{
    std::vector<NLWinData> rows;
    for (int kind = 0; kind < Rules::kKindCount; ++kind) {
        // The extra value is read for this type only and stands in for the three colours' pays.
        if (type == NLPlaying::kAllAtExtra)
            rows.push_back({kind, {extra}});
        else
            rows.push_back({kind, paysInAllColours(kind, pays)});
    }
    return rows;
}

} // namespace NLRoundPlan
