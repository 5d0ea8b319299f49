/*
 * Packs a drawn round into a result word, unpacks it into beast, colour and kind, and works out
 * what it pays. The word names a lamp but not its colour, so `getResult` needs the colours that
 * `getColorsType` builds from the round's seed; the same seed gives the same colours again. The
 * result then goes to `checkWin` with a row of pays, or into a history byte that `getHistory`
 * takes apart.
 */
#include "Rules/FPPlaying.h"

#include "Rules/Draw.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace FPPlaying {

namespace {

constexpr std::array<Rules::AreaPays, Rules::kPayRowCount> kPays = {{
    {5, 8, 14, 28, 8, 11, 20, 35, 6, 10, 17, 31},
    {6, 10, 17, 35, 5, 8, 15, 31, 7, 11, 20, 40},
    {8, 13, 23, 46, 7, 11, 20, 40, 4, 7, 12, 25},
}};

constexpr int kWordLampShift = 8;
constexpr int kWordPositionShift = 16;

constexpr int kHistoryBeastShift = 2;
constexpr int kHistoryColorShift = 4;
constexpr int kHistoryFieldMask = 3;

void printLine(const char* title, const auto& numbers)
{
    std::cout << title;
    for (const auto number : numbers)
        std::cout << ' ' << number;
    std::cout << '\n';
}

} // namespace

uint32_t makeResultWord(int kind, int lamp, int position)
{
    // One byte each: kind 2, lamp 5 and position 17 give 0x110502.
    return static_cast<uint32_t>(kind | lamp << kWordLampShift | position << kWordPositionShift);
}

bool isValid(uint32_t resultWord)
{
    // The kind goes unchecked, since an unknown one pays like a normal result.
    return static_cast<uint8_t>(resultWord >> kWordLampShift) < kRingSize &&
           static_cast<uint8_t>(resultWord >> kWordPositionShift) < kRingSize;
}

uint8_t makeHistoryCode(const Result& result)
{
    // An unknown kind would spill into the beast and the colour.
    const int kind = result.special < kResultKindCount ? result.special : kNormal;
    // Two bits for the kind, two for the beast, and the colour above them: kind 1, beast 3 and
    // colour 2 give 1 + 12 + 32 = 45.
    return static_cast<uint8_t>(kind | result.beast << kHistoryBeastShift | result.color << kHistoryColorShift);
}

Rules::AreaSet winningAreas(const Result& result)
{
    switch (result.special) {
    case kOneBeast: return Rules::areasOfKind(result.beast);
    case kOneColor: return Rules::areasOfColor(result.color);
    default: return Rules::onlyArea(Rules::areaOf(result.beast, result.color));
    }
}

std::vector<int> Client::getColorsType(uint32_t seed)
{
    velk::Random random(seed);
    std::vector<int> colors(kRingSize);
    std::bitset<Rules::kColorCount> seen;
    // A set of lamps that lacks a colour is thrown away whole, and the same generator runs on into
    // the next set. The server's `drawLamp` relies on finding every colour.
    while (!seen.all()) {
        seen.reset();
        for (int& color : colors) {
            color = Rules::drawBelow(random, Rules::kColorCount);
            seen.set(color);
        }
    }
    return colors;
}

Result Client::getResult(uint32_t word, const std::vector<int>& colors)
{
    const int kind = static_cast<uint8_t>(word);
    const int lamp = static_cast<uint8_t>(word >> kWordLampShift);
    const int position = static_cast<uint8_t>(word >> kWordPositionShift);
    if (position >= kRingSize)
        throw std::out_of_range("Error Beast Index");
    // The ring check alone would not do, as the caller's list may be shorter than the ring.
    if (lamp >= kRingSize || lamp >= std::ssize(colors))
        throw std::out_of_range("Error Color Index");
    return {lamp, position, colors[lamp], BeastType[position], kind};
}

std::vector<int> Client::getPays(unsigned payType)
{
    if (payType >= kPays.size())
        throw std::out_of_range("The forest party has no such pay type");
    return {kPays[payType].begin(), kPays[payType].end()};
}

WinInfo Client::checkWin(const Result& result, std::span<const int> pays, BetInfo bets)
{
    const int factor = result.special == kDouble ? 2 : 1;
    Rules::AreaPays paid{};
    // Areas that a short list of pays does not reach keep 0.
    for (size_t area = 0; area < std::min(paid.size(), pays.size()); ++area)
        paid[area] = factor * pays[area];
    return {Rules::payAreas(winningAreas(result), paid, bets)};
}

History Client::getHistory(uint8_t code)
{
    return {code >> kHistoryColorShift, code >> kHistoryBeastShift & kHistoryFieldMask, code & kHistoryFieldMask};
}

void print(const Result& result)
{
    std::cout << "Beast:" << result.beastIndex << ' ' << result.beast << '\n'
              << "Color:" << result.colorIndex << ' ' << result.color << '\n'
              << "Specail:" << result.special << '\n';
}

void print(const BetInfo& bets)
{
    printLine("Bets:", bets);
}

// `WinInfo` is a type of its own, not an alias like `BetInfo`, which lets these two overloads
// stand side by side.
void print(const WinInfo& wins)
{
    printLine("Win:", wins);
}

void print(const std::vector<int>& numbers)
{
    printLine("--", numbers);
}

} // namespace FPPlaying
