/*
 * Describes the 3 x 3 board as data: places, pictures, figures and pay lines, gathered with the
 * shared parts into one SlotLook. squareLook builds that look at its first call, and the board and
 * its lines both read the same object afterwards.
 */
#include "GameSlots/YZMBoard_0.h"

#include "Rules/SlotTables.h"

using namespace velk::engine2d_helper;
using engine::Rect;
using engine::Vec2;

namespace SrcYZMBoard_0 {

constexpr float kFrameHeight = 770;
constexpr float kFigureDelay = 0.2f;
constexpr float kUpright = 90;
constexpr int kTagZ = 10;

/// Offset from the columns, as the board has always had them.
constexpr Rect kColumnAreas[] = {{200, 125, 172.6f, 330}, {372.6f, 125, 172.6f, 330}, {545.2f, 125, 172.6f, 330}};

// The entries overlap at the lower left corner, so their order and the numbers after them matter
// for what covers what.
const SlotDecor kDecor[] = {
    {{"yzm_bg_yzm_frame_0.png", {0, 0}, Anchor::kBottomLeft}, 1, 1, kFrameHeight},
    {{"yzm_bg_bg_bottom.png", {0, 0}, Anchor::kBottomLeft}},
    {{"yzm_bg_num_names.png", {0, 112}, Anchor::kBottomLeft}, 2},
};

const SlotFigure kFigures[] = {
    {{"yzm_bg_laobao_wait.png", 4, 3, kFigureDelay}, {"yzm_bg_laobao_wave.png", 2, 2, kFigureDelay}, {200, 315}},
    {{"yzm_bg_ruhua_wait.png", 5, 2, kFigureDelay}, {"yzm_bg_ruhua_wave.png", 6, 2, kFigureDelay}, {900, 340}},
};

constexpr float kMarker = 56;
// Cuts the tag of a line out of the tag sheet, counting from 0 in steps of 56: marker(2) starts at
// y 112 and marker(7) at y 392.
Rect marker(int line)
{
    return {0, kMarker * float(line), 52, kMarker};
}

// The marker index has to equal the entry's own position. The three column lines use pictures
// turned by 90 degrees, and the last diagonal has its first end on the right, at x 770.
const SlotLineLook kLines[] = {
    {{"yzm_line0_1.png", {272, 532}, Anchor::kTopLeft}, 0, {252, 538}, {770, 538}, marker(0)},
    {{"yzm_line0_2.png", {272, 372}, Anchor::kTopLeft}, 0, {252, 378}, {770, 378}, marker(1)},
    {{"yzm_line0_3.png", {272, 212}, Anchor::kTopLeft}, 0, {252, 218}, {770, 218}, marker(2)},
    {{"yzm_line0_4.png", {358, 384}}, kUpright, {360, 618}, {360, 138}, marker(3)},
    {{"yzm_line0_5.png", {520, 384}}, kUpright, {520, 618}, {520, 138}, marker(4)},
    {{"yzm_line0_6.png", {682, 384}}, kUpright, {680, 618}, {680, 138}, marker(5)},
    {{"yzm_line0_7.png", {272, 593}, Anchor::kTopLeft}, 0, {252, 618}, {770, 138}, marker(6)},
    {{"yzm_line0_8.png", {272, 623}, Anchor::kTopLeft}, 0, {770, 618}, {252, 138}, marker(7)},
};

} // namespace SrcYZMBoard_0

using namespace SrcYZMBoard_0;

namespace {

const SlotLook& squareLook()
{
    using namespace SrcYZMBoard;
    // Cells are placed from the bottom left one by whole steps: the third column is at x 347 + 2 *
    // 164 = 675 and the top row at y 210 + 2 * 155 = 520. makeLines must stay a function that runs
    // later, because YZMLines_0 calls squareLook itself, and entering this initialisation again
    // before it ends is undefined.
    static const SlotLook look{
        .rules = rulesOf(Slot::kThreeBoardSquarePays, 0),
        .grid = {.columns = 3,
                 .bottomLeftCell = {347, 210},
                 .step = {164, 155},
                 .columnAreas = kColumnAreas,
                 .border = border()},
        .makeCards = makeCards,
        .makeBet = makeBet,
        .makeLines = []() -> SlotLines* { return new YZMLines_0; },
        .buttons = buttons(),
        .betLooks = betLooks(),
        .sounds = sounds(),
        .decor = kDecor,
        .figures = kFigures,
        .lines = {.tagSheet = "yzm_line0_light0.png", .frames = {}, .lines = kLines, .tagZ = kTagZ},
        .show = &kYZMShowLook,
        .meter = meter(),
        .meters = meters(),
    };
    return look;
}

} // namespace

YZMBoard_0::YZMBoard_0(std::function<void()> onStart, std::function<void()> onTurnEnd)
    : YZMBoard(squareLook(), std::move(onStart), std::move(onTurnEnd))
{}

YZMLines_0::YZMLines_0() : YZMLines(squareLook().lines) {}
