/*
 * Holds the tables of the group waves and starts them. genGroupFish picks one of two waves at
 * random; genGroupWave fills the lines on its first call, draws the kinds and hands each table to
 * GroupFish, which runs it as a timer on the layer. Rows name a fish by number or by its place in
 * the wave's kind list, so one table serves different scenes. The small fish of Group0 accompany
 * both waves.
 */
#include "GameFish2/GroupFish.h"

#include "Config/DesignScreen.h"
#include "GameFish2/FishDraw.h"
#include "GameFish2/FishLayer.h"

#include <cmath>

using velk::Point2;

namespace {

constexpr float kSideRun = 200;
constexpr float kEndRun = 100;

constexpr int kBigFish = 19;
constexpr int kSmallestOfGroup0 = 3;
constexpr int kGroup0Kinds = 3;

// The delays sum to 5.7 paces, so at 5.5 s a pace the last row sets out after about 31 s.
struct Group1 {
    static inline std::array<FishLine, 5> lines;
    // clang-format off
    static constexpr std::array<FishGroupInfo, 18> rows{{
        {-2, 0, 0}, {13, 1, 0.7f}, {13, 4, 0}, {13, 1, 1}, {13, 4, 0}, {18, 2, 0}, {18, 3, 0}, {13, 1, 1}, {13, 4, 0},
        {13, 1, 1}, {13, 4, 0}, {-1, 2, 0}, {-1, 3, 0}, {13, 1, 1}, {13, 4, 0}, {13, 1, 1}, {13, 4, 0}, {-2, 0, 0},
    }};
    // clang-format on
};

struct Group2_0 {
    static inline std::array<FishLine, 2> lines;
    static constexpr std::array<FishGroupInfo, 12> rows = [] {
        std::array<FishGroupInfo, 12> pairs{};
        for (size_t i = 0; i < pairs.size(); i += 2) {
            pairs[i] = {16, 1, 1};
            pairs[i + 1] = {16, 0, 0};
        }
        return pairs;
    }();
};

struct Group2 {
    static inline std::array<FishLine, 3> lines;
    static constexpr std::array<FishGroupInfo, 10> rows{{
        {-3, 0, 0},
        {-1, 2, 1},
        {-2, 1, 0},
        {-1, 2, 1},
        {-2, 1, 0},
        {-1, 2, 1},
        {-2, 1, 0},
        {-1, 2, 1},
        {-2, 1, 0},
        {-3, 0, 1.5f},
    }};
};

struct Group0 {
    static inline std::array<FishLine, 6> lines;
    /// Fourteen sets of one fish on each line, the i-th small kind on line i.
    static constexpr std::array<FishGroupInfo, 84> rows = [] {
        std::array<FishGroupInfo, 84> sets{};
        for (int r = 0; r < 14; ++r)
            for (int i = 0; i < 6; ++i)
                sets[size_t(6 * r + i)] = {-(i + 1), i, i == 0 && r > 0 ? 1.0f : 0.0f};
        return sets;
    }();
};

/// Horizontal lines run right to left; vertical ones run down or up.
void computeLines()
{
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    // The ends lie outside the screen: at 1280 by 720, lines across run from x 1480 to -200, and
    // those down from y 820 to -100.
    const float right = std::trunc(w + kSideRun);
    const float top = std::trunc(h + kEndRun);
    const auto across = [&](float offset) {
        return FishLine{{{right, h / 2 + offset}}, {{-kSideRun, h / 2 + offset}}};
    };
    const float group1[] = {0, -170, -75, 75, 170};
    for (size_t i = 0; i < Group1::lines.size(); ++i)
        Group1::lines[i] = across(group1[i]);
    Group2_0::lines = {across(-180), across(180)};
    Group2::lines = {across(0), across(-75), across(75)};
    const auto down = [&](float x) { return FishLine{{{x, top}}, {{x, -kEndRun}}}; };
    const auto up = [&](float x) { return FishLine{{{x, -kEndRun}}, {{x, top}}}; };
    Group0::lines = {down(w / 2), up(180), up(w - 180), up(w / 2), down(180), down(w - 180)};
}

uint32_t bit()
{
    return FishDraw::next() & 1;
}

/// The second boss of the long wave, by scene.
int bossPick(int scene, uint32_t pick)
{
    constexpr int kFirstOfScene[] = {19, 19, 20, 21, 22};
    // The scene must be 0 to 4. Scene 3 gives 21 or 22.
    return kFirstOfScene[scene] + int(pick);
}

} // namespace

int GroupFishKind(int rowKind, const std::vector<int>& kinds, int previous)
{
    // List entries count from -1: with the list {19, 20}, -2 gives 20, while -3 is past the end
    // and repeats the previous kind.
    if (rowKind < 0) {
        const size_t entry = size_t(-rowKind) - 1;
        return entry < kinds.size() ? kinds[entry] : previous;
    }
    return rowKind <= kLastRowKind ? rowKind : previous;
}

void FishLayer::genGroupFish()
{
    genGroupWave(bit() == 1 ? GroupWave::Long : GroupWave::Pairs);
}

void FishLayer::genGroupWave(GroupWave wave)
{
    // A static initialiser runs once, so the lines keep the screen size of the first wave. It
    // comes before GroupFish, which copies the lines into its curves.
    static const bool computed = (computeLines(), true);
    (void)computed;
    const int scene = sceneIndex();
    const auto add = [this](FishKind* fish) { addFish(fish); };
    const auto kill = [this](FishKind* fish) { killFish(fish); };
    const auto backToNormal = [this] { beginNormalFish(); };
    constexpr float kCrossing = 25;
    if (wave == GroupWave::Long) {
        const std::vector<int> kinds = {kBigFish, bossPick(scene, bit())};
        GroupFish(this, Group1::rows, kCrossing, 5.5f, Group1::lines, kinds, add, kill, backToNormal, "Group1");
    } else {
        // Has no done call, as Group2 runs longer: its last row sets out after 5.5 paces of 7.2 s,
        // about 40 s, against 6 paces of 5.5 s, 33 s, here. Normal fish thus begin once for the
        // wave.
        GroupFish(this, Group2_0::rows, kCrossing, 5.5f, Group2_0::lines, {}, add, kill, {}, "Group2_0");
        const int a = 16 + int(bit());
        const int b = 16 + int(bit());
        GroupFish(this, Group2::rows, kCrossing, 7.2f, Group2::lines, {a, b, kBigFish + scene}, add, kill, backToNormal,
                  "Group2");
    }
    std::vector<int> small;
    for (int i = 0; i < 6; ++i)
        small.push_back(kSmallestOfGroup0 + int(FishDraw::next() % kGroup0Kinds));
    GroupFish(this, Group0::rows, 18.0f, 3.0f, Group0::lines, small, add, kill, {}, "Group0");
}
