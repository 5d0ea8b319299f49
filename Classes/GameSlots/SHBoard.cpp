/*
 * Supplies what turns the shared slot board into this game: rules, layout, pictures, sounds and
 * factories for its windows. SHBoard hands kSHBoardLook to SlotBoard, and that table leads on to
 * kSHShowLook for the big win, full win and bonus shows. sendSpin asks for a spin, and takeResult
 * turns a result word and a bet into a board, which it also stores in SHDataMng. The model is
 * looked up inside the functions, when a step runs, not when the tables are built.
 */
#include "GameSlots/SHBoard.h"

#include "ClientHelper.h"
#include "Debuger.h"
#include "GameScene.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotBet.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBonus.h"
#include "GameSlots/SlotBonusFlag.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotFullWin.h"
#include "GameSlots/SlotLines.h"
#include "GameSlots/SlotMenuFullWin.h"
#include "Menu/MenuPagedHelp.h"
#include "Protocol/SlotMessages.h"
#include "Rules/SlotTables.h"
#include "Screens.h"

using namespace velk::engine2d_helper;
using engine::Rect;
using engine::Vec2;

namespace SrcSHBoard {

// The areas touch without gaps, each 172.6 wide: 82.5 + 172.6 = 255.1, where the second begins.
// Changing one width means moving every x after it.
constexpr Rect kColumnAreas[] = {{82.5f, 125, 172.6f, 489},
                                 {255.1f, 125, 172.6f, 489},
                                 {427.7f, 125, 172.6f, 489},
                                 {600.3f, 125, 172.6f, 489},
                                 {772.9f, 125, 172.6f, 489}};

const SlotDecor kDecor[] = {
    {{"image_game_shuihu_bg_bg_top.png", {512, 699}}},
    {{"image_game_shuihu_bg_sh_frame.png", {0, 0}, Anchor::kBottomLeft}},
    {{"image_game_shuihu_bg_sh_logo.png", {512, 694}}, 1, 1.2f},
    {{"image_game_shuihu_bg_bg_bottom.png", {0, 0}, Anchor::kBottomLeft}},
    {{"image_game_shuihu_bg_num_names.png", {0, 112}, Anchor::kBottomLeft}},
};

const SlotFigure kFigures[] = {{{}, {"image_game_shuihu_bg_wusong.png", 5, 2, 0.2f}, {858, 682}}};

// One picture serves both sides. Its x of 37 and 992 are also those of the end points in kLines,
// so the two tables have to move together.
const SpriteInfo kLineFrames[] = {{"image_game_shuihu_line_light1.png", {37, 366}},
                                  {"image_game_shuihu_line_light1.png", {992, 366}}};

// Both ends of a line stand at the same height, whatever shape its picture has. That height and
// the y of the last rectangle add up to about 576 in each row: 577 + 0 for the fourth, 526 + 50
// for the second, 157 + 419 for the fifth. A line that moves up or down therefore needs both
// numbers changed.
const SlotLineLook kLines[] = {
    {{"image_game_shuihu_line_1.png", {72, 372}, Anchor::kTopLeft}, 0, {37, 370}, {992, 370}, {0, 206, 48, 47}},
    {{"image_game_shuihu_line_2.png", {72, 532}, Anchor::kTopLeft}, 0, {37, 526}, {992, 526}, {0, 50, 48, 47}},
    {{"image_game_shuihu_line_3.png", {72, 213}, Anchor::kTopLeft}, 0, {37, 209}, {992, 209}, {0, 368, 48, 47}},
    {{"image_game_shuihu_line_4.png", {72, 583}, Anchor::kTopLeft}, 0, {37, 577}, {992, 577}, {0, 0, 48, 47}},
    {{"image_game_shuihu_line_5.png", {72, 515}, Anchor::kTopLeft}, 0, {37, 157}, {992, 157}, {0, 419, 48, 47}},
    {{"image_game_shuihu_line_6.png", {72, 484}, Anchor::kTopLeft}, 0, {37, 476}, {992, 476}, {0, 99, 48, 47}},
    {{"image_game_shuihu_line_7.png", {72, 363}, Anchor::kTopLeft}, 0, {37, 257}, {992, 257}, {0, 320, 48, 47}},
    {{"image_game_shuihu_line_8.png", {72, 423}, Anchor::kTopLeft}, 0, {37, 417}, {992, 417}, {0, 159, 48, 47}},
    {{"image_game_shuihu_line_9.png", {72, 501}, Anchor::kTopLeft}, 0, {37, 318}, {992, 318}, {0, 258, 48, 47}},
};

/// The act sounds, by a random row and the highest symbol shown, heroes by name.
constexpr const char* kActNames[] = {"fu", "qiang", "dao", "lu", "lin", "song", "tian", "zhong"};
// The draw picks a row from 3 to 5. A draw of 7 gives 7 % 3 = 1, so row 4, and with top symbol 2
// the file is sound_sh_main_4dao.mp3.
constexpr int kActRows = 3;
constexpr int kShortestActRun = 3;
constexpr const char* kWildActSound = "sound_sh_main_0.mp3";

std::vector<std::string> actSounds(int topSymbol, uint32_t draw)
{
    // The names cover symbols 0 to 7; a symbol outside them, such as 8, gets the wild sound and
    // the draw goes unused.
    if (topSymbol < 0 || topSymbol >= int(std::size(kActNames)))
        return {kWildActSound};
    const int run = kShortestActRun + int(draw % kActRows);
    return {"sound_sh_main_" + std::to_string(run) + kActNames[topSymbol] + ".mp3"};
}

// Delivers the outcome twice, to the model and to the caller through cells and the return value,
// both from the same decoded word so that they agree. The earlier contents of cells are replaced,
// not added to.
Slot::WinResult takeResult(uint64_t word, int64_t bet, std::vector<uint8_t>& cells)
{
    SHDataMng& model = *SHDataMng::Get();
    const Slot::Shown<SHPlaying::Board> shown = SHPlaying::Client::makeResult(word, bet);
    model.board = shown.board;
    model.result = shown.result;
    cells.assign(shown.board.cells.begin(), shown.board.cells.end());
    return shown.result;
}

// The return value is only what DoShuihuBet says at once; the outcome comes later through
// onAnswer. A malformed reply arrives there as null, so the callback has to test its pointer. It
// points at the reply being handled, so whatever is needed afterwards should be copied out during
// the call.
bool sendSpin(engine::Node* owner, int betIndex, std::function<void(const SlotSpinBody*)> onAnswer)
{
    ReplyOptions options;
    // onAnswer is copied into this handler and again into the reply's, since either of them may be
    // the one to run.
    options.onMalformed = [onAnswer] { onAnswer(nullptr); };
    return ClientHelper::DoShuihuBet(
        betIndex, awaitReply(
                      owner, [onAnswer](const res_shuihu_bet& reply) { onAnswer(&reply); }, options));
}

/// The special room is spent once its spin has been played, which the collection's opened flag tells.
void askSpecialPlayed(engine::Node* owner, std::function<void(bool)> onAnswer)
{
    kSHFullWinLook.request(owner, [onAnswer = std::move(onAnswer)](const SameWinInfo& collection) {
        // The collection is stored before allOpened is asked, because that call reads the stored
        // state. In the other order the answer would describe the time before this request.
        kSHFullWinLook.store(collection);
        onAnswer(kSHFullWinLook.allOpened());
    });
}

} // namespace SrcSHBoard

using namespace SrcSHBoard;

// One constant serves every SHBoard, so nothing that belongs to a single board or round may be
// kept in it; the model getter leads to such data instead. In the grid, a step of 176 from x 161
// puts the five columns at 161, 337, 513, 689 and 865, and these have to stay in line with
// kColumnAreas.
const SlotLook kSHBoardLook{
    .rules = {.model = []() -> SlotData& { return *SHDataMng::Get(); },
              .takeResult = takeResult,
              .takeBonus = [](const std::vector<uint32_t>& words) { SHDataMng::Get()->updateBonus(words); },
              .sendSpin = sendSpin,
              .openHelp = [] { GameScene::ShowMenu(new MenuShuihuHelp); },
              .openFullWin = [](bool lastJP) { Screens::openFullWin(true, lastJP); },
              .pays = &Slot::kWaterMarginPays,
              .actSounds = actSounds,
              .debugBonus = []() -> int& { return Debuger::Get()->mSHBonus; },
              .fullWinSet = 0,
              .askSpecialPlayed = askSpecialPlayed},
    .grid = {.columns = 5,
             .bottomLeftCell = {161, 206},
             .step = {176, 159},
             .columnAreas = kColumnAreas,
             .border = {"image_game_shuihu_card_border.png", 3, 1, 1.0f / 3}},
    .makeCards = []() -> std::shared_ptr<SlotCards> { return std::make_shared<SHCards>(); },
    .makeBet = [](std::function<void()> onMinus, std::function<void()> onPlus) -> SlotBet* {
        // Both callbacks are moved into the new control, and the caller receives it as a plain
        // pointer to take over. The cards are made as a shared pointer instead, since the bonus
        // window takes a hold on cards too.
        return new SHBet(std::move(onMinus), std::move(onPlus));
    },
    .makeLines = []() -> SlotLines* { return new SHLines; },
    .buttons = {.start = {"image_game_shuihu_button_bt_start.png", 3, {790, 6}, Anchor::kBottomLeft},
                .stop = {"image_game_shuihu_button_bt_stop.png", 3, {790, 6}, Anchor::kBottomLeft},
                .collect = {"image_game_shuihu_button_bt_start_getScore.png", 3, {790, 6}, Anchor::kBottomLeft},
                .autoPlay = {"image_game_shuihu_button_bt_auto.png", 3, {656, 6}, Anchor::kBottomLeft},
                .autoFast = {"image_game_shuihu_button_bt_auto_fast.png", 3, {656, 6}, Anchor::kBottomLeft},
                .autoCancel = {"image_game_shuihu_button_bt_auto_cancel.png", 3, {656, 6}, Anchor::kBottomLeft},
                .fullWin = {"image_game_shuihu_button_bt_fullWin.png", 3, {54, -6}, Anchor::kBottomLeft},
                .help = {"image_game_shuihu_button_bt_help.png", 3, {190, 6}, Anchor::kBottomLeft},
                .lines = {"image_game_shuihu_button_bt_winLine.png", 3, {522, 6}, Anchor::kBottomLeft}},
    .betLooks =
        {SpriteInfo{"image_game_shuihu_button_bt_bet_minus.png", {320, 6}, Anchor::kBottomLeft, {0, 0, -1, -1.0f / 3}},
         SpriteInfo{
             "image_game_shuihu_button_bt_bet_minus.png", {320, 6}, Anchor::kBottomLeft, {0, -1.0f / 3, -1, -1.0f / 3}},
         SpriteInfo{
             "image_game_shuihu_button_bt_bet_plus.png", {320, 6}, Anchor::kBottomLeft, {0, -1.0f / 3, -1, -1.0f / 3}},
         SpriteInfo{"image_game_shuihu_button_bt_bet_minus.png",
                    {320, 6},
                    Anchor::kBottomLeft,
                    {0, -2.0f / 3, -1, -1.0f / 3}}},
    .sounds = {.button = "sound_sh_button.mp3",
               .buy = "sound_sh_buy.mp3",
               .start = "sound_sh_main_start.mp3",
               .stop = "sound_sh_main_stop.mp3",
               .lineShows = {"sound_sh_main_bing-1.mp3", "sound_sh_main_bing-2.mp3", "sound_sh_main_bing-3.mp3"},
               .scoring = "sound_sh_scoring.mp3",
               .bigScoring = "sound_sh_scoringl.mp3",
               .bet = "sound_sh_bet.mp3",
               .betMax = "sound_sh_bet_max.mp3",
               .bonusMusic = "sound_sh_bonus_bg1.mp3"},
    .decor = kDecor,
    .figures = kFigures,
    .lines = {.tagSheet = "image_game_shuihu_line_light0.png", .frames = kLineFrames, .lines = kLines},
    .show = &kSHShowLook,
    .meter = {"image_num_num_6.png", '0', 10},
    .meters = {Vec2{164, 91}, Vec2{336, 91}, Vec2{512, 91}, Vec2{688, 91}, Vec2{864, 91}},
};

// kSHBoardLook stands earlier and stores only this table's address, which is valid before the
// table is filled. Copying a field from here into that one would read it too early. The ring's 24
// places follow one path: from the top left corner down, along the bottom to the right, up the
// right side and back along the top, so an entry's index is its position on that path.
const SlotShowLook kSHShowLook{
    .bigWinTitle = "image_game_shuihu_win_big_win.png",
    .fullWinTitles = {"image_game_shuihu_win_full.png", "image_game_shuihu_win_full.png"},
    .bonusIntro = "image_game_shuihu_bonus_bonusgame.png",
    .curtain = {"image_game_shuihu_bonus_mainBonus_qi.png", 1.5f, {0, 1150}, {1024, 1050}},
    .bonus = {.background = "image_game_shuihu_bonus_bg.png",
              .ringPicturePrefix = "image_game_shuihu_bonus_x_",
              .lampsDark = "image_game_shuihu_bonus_x_top0.png",
              .lampsLit = "image_game_shuihu_bonus_x_top1.png",
              .links = "image_game_shuihu_bonus_x_mid.png",
              .ring = {Vec2{18, 643}, {18, 536},  {18, 431},  {18, 326},  {18, 219},  {18, 112},
                       {19, 5},       {159, 5},   {300, 5},   {441, 5},   {585, 5},   {726, 5},
                       {867, 5},      {867, 112}, {867, 219}, {867, 324}, {867, 431}, {867, 536},
                       {867, 643},    {726, 643}, {585, 643}, {441, 632}, {300, 643}, {159, 643}},
              .cards = {Vec2{261, 262}, {429, 262}, {597, 262}, {765, 262}},
              .linkLabels = {Vec2{184, 340}, {410, 340}, {634, 340}},
              .lives = {548, 418},
              .score = {344, 150},
              .win = {580, 150},
              .bet = {785, 150}},
    .sounds = {.bigWin = "sound_sh_big_win.mp3",
               .bigWinTail = "sound_sh_big_win_tail.mp3",
               .fullWin = {"sound_sh_full_win1.mp3", "sound_sh_full_win2.mp3", "sound_sh_full_win3.mp3"},
               .bonusEnter = "sound_sh_bonus_enter.mp3",
               .bonusTime = "sound_sh_bonus_time.mp3",
               .bonusGo = "sound_sh_bonus_go.mp3",
               .bonusWin = "sound_sh_bonus_win.mp3",
               .scoring = "sound_sh_scoring.mp3",
               .bigScoring = "sound_sh_scoringl.mp3"},
    .make = {
        .bigWin = [](uint64_t bet, uint64_t win, std::function<void()> onTap) -> SlotBigWin* {
            // Like its neighbours, this returns the game's own window as the common base type, so
            // that the shared show code needs no knowledge of the SH classes.
            return new SHBigWin(bet, win, std::move(onTap));
        },
        .fullWin = [](int, int kind, std::function<void()> onTap) -> SlotFullWin* {
            // The common signature carries a number before the kind; this game's full win leaves
            // it out and goes by the kind alone.
            return new SHFullWin(kind, std::move(onTap));
        },
        .dragon = [](std::function<void()> onEnd) -> SlotBonusDragon* { return new SHBonusDragon(std::move(onEnd)); },
        .flag = []() -> SlotBonusFlag* { return new SHBonusFlag; },
        .bonus = [](int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives,
                    int totalBet) -> SlotBonus* {
            // The bonus joins in owning the cards rather than copying them, so they live on until
            // the last holder lets go.
            return new SHBonus(score, std::move(onEnd), std::move(cards), lives, totalBet);
        }},
};

// All behaviour comes from SlotBoard and the look. The look is filled during static
// initialisation, so a board must not be built as a global object that may come before it.
SHBoard::SHBoard(std::function<void()> onStart, std::function<void()> onTurnEnd, bool lastJP)
    : SlotBoard(kSHBoardLook, std::move(onStart), std::move(onTurnEnd), lastJP)
{}
