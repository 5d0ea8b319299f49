/*
 * Works out what a board pays. Each line is walked from both ends, and the same walk over all
 * cells in order finds a board of one symbol. Line wins are summed first, then the full-board pay
 * is added to them or replaces them, and leading wilds are counted separately as bonus games.
 */
#include "Rules/SlotBoard.h"

#include "Rules/Amounts.h"

namespace Slot {

namespace {

using Cells = std::span<const uint8_t>;

struct Run {
    int symbol = kWild;
    int length = 0;
    int leadingWilds = 0;
};

/// Follows a run over `count` cells: wilds continue it, and the first other cell names its symbol.
Run walk(int count, const auto& cellAt)
{
    // Cells 8, 8, 3, 3, 5 give symbol 3, length 4 and two leading wilds. If all cells are wild,
    // the symbol stays wild and every cell counts as a leading one.
    Run run;
    for (; run.length < count; ++run.length) {
        const int cell = cellAt(run.length);
        if (run.symbol == kWild) {
            run.symbol = cell;
            run.leadingWilds += cell == kWild;
        } else if (cell != kWild && cell != run.symbol) {
            break;
        }
    }
    return run;
}

Run runAlong(Cells cells, Line line, bool fromLeft)
{
    const auto count = static_cast<int>(line.size());
    return walk(count, [&](int step) { return cells[line[fromLeft ? step : count - 1 - step]]; });
}

void payLines(Cells cells, const PayRules& rules, bool fromLeft, WinResult& result)
{
    // Whole division: a remainder of the bet that does not fill every line earns no line pay.
    const int64_t lineStake = result.bet / std::ssize(rules.lines);
    for (int line = 0; line < std::ssize(rules.lines); ++line) {
        const Run run = runAlong(cells, rules.lines[line], fromLeft);
        // A run over the whole line has been paid from the left.
        const bool paidAlready = !fromLeft && run.length == std::ssize(rules.lines[line]);
        // A cell from the wire that is no symbol can name a run, so the symbol is checked before
        // it indexes the pays.
        if (run.length < kShortestRun || run.symbol >= kSymbolCount || paidAlready)
            continue;
        const int64_t win = Rules::times(lineStake, rules.linePays[run.symbol][run.length - kShortestRun]);
        result.lines.push_back({line, run.symbol, run.length, fromLeft, win});
        result.win = Rules::plus(result.win, win);
    }
}

int bonusGames(Cells cells, Line line)
{
    // Taking the better end, not the sum, keeps a line full of wilds from counting twice. Three
    // wilds give one game, four give two, five give three.
    const int wilds = std::max(runAlong(cells, line, true).leadingWilds, runAlong(cells, line, false).leadingWilds);
    return std::max(0, wilds - kShortestRun + 1);
}

bool fills(Cells cells, SymbolGroup group)
{
    return std::ranges::all_of(cells, [&](int cell) { return cell == kWild || group.holds(cell); });
}

int fullKindOf(Cells cells, const PayRules& rules)
{
    // Tested before the groups, because a board of one symbol can also fill the group that holds
    // it.
    const Run run = walk(static_cast<int>(cells.size()), [&](int step) { return cells[step]; });
    if (run.length == std::ssize(cells) && run.symbol < kSymbolCount)
        return kAllOneSymbol + run.symbol;
    if (fills(cells, rules.things))
        return kAllThings;
    return fills(cells, rules.people) ? kAllPeople : kNotFull;
}

} // namespace

WinResult evaluate(std::span<const uint8_t> cells, const PayRules& rules, int64_t bet)
{
    WinResult result{.bet = bet};
    payLines(cells, rules, true, result);
    payLines(cells, rules, false, result);
    for (const Line line : rules.lines)
        result.bonusCount += bonusGames(cells, line);

    result.fullKind = fullKindOf(cells, rules);
    const int64_t fullWin = Rules::times(bet, rules.fullPays[result.fullKind]);
    result.win = result.fullKind >= kAllOneSymbol ? fullWin : Rules::plus(result.win, fullWin);
    return result;
}

} // namespace Slot
