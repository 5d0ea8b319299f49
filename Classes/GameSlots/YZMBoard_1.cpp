/*
 * Describes the 3 x 5 board as data and joins it with the shared parts into one SlotLook. wideLook
 * builds the look at its first call; the board's constructor and its lines then read that one
 * object. Beyond the wider grid it differs from the square board in its figures, in the light
 * frames at the line ends and in tags that do not follow the line numbers.
 */
#include "GameSlots/YZMBoard_1.h"

#include "Rules/SlotTables.h"

using namespace velk::engine2d_helper;
using engine::Rect;
using engine::Vec2;

namespace SrcYZMBoard_1 {

// A 4 by 3 sheet has 12 pictures, so a round takes one second at rest and 0.6 seconds when busy.
constexpr float kFigureRest = 1.0f / 12;
constexpr float kFigureBusy = 0.05f;
constexpr float kWillowDelay = 0.2f;

// Each area starts where the one before it ends, 82.5 + 172.6 = 255.1 and so on, so a changed
// width moves every later column.
constexpr Rect kColumnAreas[] = {{82.5f, 125, 172.6f, 489},
                                 {255.1f, 125, 172.6f, 489},
                                 {427.7f, 125, 172.6f, 489},
                                 {600.3f, 125, 172.6f, 489},
                                 {772.9f, 125, 172.6f, 489}};

const SlotDecor kDecor[] = {
    {{"yzm_bg_main_bg.png", {0, 0}, Anchor::kBottomLeft}, 0},
    {{"yzm_casino_yzm_logo.png", {512, 704}}},
    {{"yzm_bg_yzm_frame.png", {0, 0}, Anchor::kBottomLeft}},
    {{"yzm_bg_bg_bottom.png", {0, 0}, Anchor::kBottomLeft}},
    {{"yzm_bg_num_names.png", {0, 112}, Anchor::kBottomLeft}, 2},
};

/// The willow sways always; the two figures turn busy while the reels run.
const SlotFigure kFigures[] = {
    {{"yzm_bg_liuye.png", 4, 4, kWillowDelay}, {"yzm_bg_liuye.png", 4, 4, kWillowDelay}, {100, 696}},
    {{"yzm_bg_rha.png", 4, 3, kFigureRest}, {"yzm_bg_rhb.png", 4, 3, kFigureBusy}, {808, 620}, Anchor::kBottomLeft},
    {{"yzm_bg_xba.png", 4, 3, kFigureRest}, {"yzm_bg_xbb.png", 4, 3, kFigureBusy}, {730, 640}, Anchor::kBottomLeft},
};

// The same light stands at both sides; its x values, 37 and 992, are those of the line ends below
// and should move with them.
const SpriteInfo kLineFrames[] = {{"yzm_line_light1.png", {37, 366}}, {"yzm_line_light1.png", {992, 366}}};

const SlotLineLook kLines[] = {
    {{"yzm_line_1.png", {72, 372}, Anchor::kTopLeft}, 0, {37, 370}, {992, 370}, {0, 224, 52, 56}},
    {{"yzm_line_2.png", {72, 532}, Anchor::kTopLeft}, 0, {37, 533}, {992, 533}, {0, 56, 52, 56}},
    {{"yzm_line_3.png", {72, 213}, Anchor::kTopLeft}, 0, {37, 201}, {992, 201}, {0, 392, 52, 56}},
    {{"yzm_line_4.png", {72, 583}, Anchor::kTopLeft}, 0, {37, 589}, {992, 589}, {0, 0, 52, 56}},
    {{"yzm_line_5.png", {72, 515}, Anchor::kTopLeft}, 0, {37, 144}, {992, 144}, {0, 448, 52, 56}},
    {{"yzm_line_6.png", {72, 484}, Anchor::kTopLeft}, 0, {37, 477}, {992, 477}, {0, 112, 52, 56}},
    {{"yzm_line_7.png", {72, 363}, Anchor::kTopLeft}, 0, {37, 257}, {992, 257}, {0, 336, 52, 56}},
    {{"yzm_line_8.png", {72, 423}, Anchor::kTopLeft}, 0, {37, 421}, {992, 421}, {0, 168, 52, 56}},
    {{"yzm_line_9.png", {72, 501}, Anchor::kTopLeft}, 0, {37, 316}, {992, 316}, {0, 280, 48, 47}},
};

} // namespace SrcYZMBoard_1

using namespace SrcYZMBoard_1;

namespace {

const SlotLook& wideLook()
{
    using namespace SrcYZMBoard;
    // The fifth column lies at x 188 + 4 * 161.5 = 834, inside the last column area. As on the
    // square board, makeLines may only run once the look is finished, since YZMLines_1 calls
    // wideLook again.
    static const SlotLook look{
        .rules = rulesOf(Slot::kThreeBoardWidePays, 1),
        .grid = {.columns = 5,
                 .bottomLeftCell = {188, 210},
                 .step = {161.5f, 155},
                 .columnAreas = kColumnAreas,
                 .border = border()},
        .makeCards = makeCards,
        .makeBet = makeBet,
        .makeLines = []() -> SlotLines* { return new YZMLines_1; },
        .buttons = buttons(),
        .betLooks = betLooks(),
        .sounds = sounds(),
        .decor = kDecor,
        .figures = kFigures,
        .lines = {.tagSheet = "yzm_line_light0.png", .frames = kLineFrames, .lines = kLines},
        .show = &kYZMShowLook,
        .meter = meter(),
        .meters = meters(),
    };
    return look;
}

} // namespace

YZMBoard_1::YZMBoard_1(std::function<void()> onStart, std::function<void()> onTurnEnd)
    : YZMBoard(wideLook(), std::move(onStart), std::move(onTurnEnd))
{}

YZMLines_1::YZMLines_1() : YZMLines(wideLook().lines) {}
