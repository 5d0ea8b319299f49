/*
 * Supplies what the two boards of this slot have in common. The getters hand pictures, sounds and
 * places to the look that each board builds, and rulesOf adds the behaviour. A spin goes out
 * through sendSpin; its result word goes through takeSquare or takeWide, which store the evaluated
 * board in YZMDataMng, and the bonus is then valued from that stored result. kYZMShowLook
 * describes and makes the screens for big wins, full boards and the bonus.
 */
#include "GameSlots/YZMBoard.h"

#include "ClientHelper.h"
#include "Debuger.h"
#include "GameScene.h"
#include "GameSlots/SlotBet.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBonus.h"
#include "GameSlots/SlotBonusFlag.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotFullWin.h"
#include "GameSlots/YZMDataMng.h"
#include "Menu/MenuPagedHelp.h"
#include "Protocol/SlotMessages.h"
#include "Screens.h"

using namespace velk::engine2d_helper;
using engine::Vec2;

namespace SrcYZMBoard {
namespace {

// Indexed by symbol number, 0 to 7, so the order of the names is part of the rules and a new
// symbol needs its name at its own index.
constexpr const char* kSymbolSounds[] = {"qiandai", "shaizi", "shanzi",   "pipa",
                                         "jiubei",  "ruhua",  "jianling", "xiaobao"};
constexpr int kLinkSounds = 3;
constexpr int kShortestLink = 3;
/// The wild has no sound of its own here: it borrows the water margin's.
constexpr const char* kWildActSound = "sound_sh_main_0.mp3";

ButtonInfo3 button(const char* name, float x, float y = 6)
{
    return {std::string("yzm_button_bt_") + name + ".png", 3, {x, y}, Anchor::kBottomLeft};
}

// Cuts one of three equal parts out of a bet picture. The y and the height are written as negative
// thirds: part 0 starts at 0, part 1 at -1/3 and part 2 at -2/3, each a third high. The place on
// the panel is the same for all three.
SpriteInfo third(const char* name, int third)
{
    constexpr float kThird = 1.0f / 3;
    return {std::string("yzm_button_bt_bet_") + name + ".png",
            {320, 6},
            Anchor::kBottomLeft,
            {0, -kThird * float(third), -1, -kThird}};
}

// Returns the symbol's sound first and a link sound second. The caller passes the random draw in,
// so the same draw gives the same link sound.
std::vector<std::string> actSounds(int topSymbol, uint32_t draw)
{
    // The remainder is 0 to 2, and adding 3 gives link3 to link5: a draw of 7 leaves 1 and plays
    // link4.
    const std::string link = "sound_yzm_main_link" + std::to_string(kShortestLink + int(draw % kLinkSounds)) + ".mp3";
    // A symbol outside the table, on either side, takes the wild's sound, which also keeps the
    // index below within the array.
    if (topSymbol < 0 || topSymbol >= int(std::size(kSymbolSounds)))
        return {kWildActSound, link};
    return {std::string("sound_yzm_main_") + kSymbolSounds[topSymbol] + ".mp3", link};
}

// Evaluates the word for the bet and keeps the whole outcome in the model before returning its
// result part. The cells are also copied out as one flat list, and assign drops what the caller's
// vector held. The stored outcome has to be there before takeBonus runs, because updateBonus reads
// the bonus count from it.
template <class Evaluate>
Slot::WinResult takeInto(auto& shown, Evaluate evaluate, uint64_t word, int64_t bet, std::vector<uint8_t>& cells)
{
    shown = evaluate(word, bet);
    cells.assign(shown.board.cells.begin(), shown.board.cells.end());
    return shown.result;
}

Slot::WinResult takeSquare(uint64_t word, int64_t bet, std::vector<uint8_t>& cells)
{
    return takeInto(YZMDataMng::Get()->result3, YZMPlaying::Client33::makeResult, word, bet, cells);
}

Slot::WinResult takeWide(uint64_t word, int64_t bet, std::vector<uint8_t>& cells)
{
    return takeInto(YZMDataMng::Get()->result5, YZMPlaying::Client::makeResult, word, bet, cells);
}

// Passes on what DoYZMBet returns; the answer itself comes later through onAnswer. Both handlers
// hold their own copy of onAnswer, since either may be the one that runs. The pointer it gets is
// the address of the reply, and nothing here keeps that reply alive after the call.
bool sendSpin(engine::Node* owner, int betIndex, std::function<void(const SlotSpinBody*)> onAnswer)
{
    ReplyOptions options;
    // A malformed reply is reported as null, so the caller still hears that the spin has ended.
    // onAnswer therefore has to check the pointer before it reads from it.
    options.onMalformed = [onAnswer] { onAnswer(nullptr); };
    return ClientHelper::DoYZMBet(betIndex,
                                  awaitReply(
                                      owner, [onAnswer](const res_yzm_bet& reply) { onAnswer(&reply); }, options));
}

} // namespace

const SlotButtons& buttons()
{
    // Start, stop and collect share x 790 and the three auto buttons share x 656, so each group
    // takes one place on the panel. Moving one of them means moving its group.
    static const SlotButtons buttons{.start = button("start", 790),
                                     .stop = button("stop", 790),
                                     .collect = button("start_getScore", 790),
                                     .autoPlay = button("auto", 656),
                                     .autoFast = button("auto_fast", 656),
                                     .autoCancel = button("auto_cancel", 656),
                                     .fullWin = button("fullWin", 54, -6),
                                     .help = button("help", 190),
                                     .lines = button("winLine", 522)};
    return buttons;
}

const std::array<SpriteInfo, 4>& betLooks()
{
    // The middle part is taken from both pictures, minus and plus, while the two outer parts come
    // from the minus picture.
    static const std::array<SpriteInfo, 4> looks{third("minus", 0), third("minus", 1), third("plus", 1),
                                                 third("minus", 2)};
    return looks;
}

const SlotSounds& sounds()
{
    // The two scoring sounds are named again in kYZMShowLook, so a replacement has to go into
    // both.
    static const SlotSounds sounds{
        .button = "sound_yzm_button.mp3",
        .buy = "sound_yzm_buy.mp3",
        .start = "sound_yzm_main_start.mp3",
        .stop = "sound_yzm_main_stop.mp3",
        .lineShows = {"sound_yzm_main_bing-1.mp3", "sound_yzm_main_bing-2.mp3", "sound_yzm_main_bing-3.mp3"},
        .scoring = "sound_yzm_scoring.mp3",
        .bigScoring = "sound_yzm_scoringl.mp3",
        .bet = "sound_yzm_bet.mp3",
        .betMax = "sound_yzm_bet_max.mp3",
        .bonusMusic = "sound_yzm_bonus_bg1.mp3"};
    return sounds;
}

const LabelAtlasInfo& meter()
{
    static const LabelAtlasInfo meter{"image_num_num_6.png", '0', 10};
    return meter;
}

const std::array<Vec2, 5>& meters()
{
    static const std::array<Vec2, 5> meters{Vec2{164, 91}, {336, 91}, {512, 91}, {688, 91}, {864, 91}};
    return meters;
}

const AnimationInfo& border()
{
    static const AnimationInfo border{"yzm_card_border.png", 3, 1, 1.0f / 3};
    return border;
}

// Keeps only the address of the pay table, which must therefore outlive the rules. The board
// number selects the evaluator, the help page and the full-win set together. It must agree with
// hasSquareBoard for the room, or spins would be stored in one result and the bonus read from the
// other.
SlotRules rulesOf(const Slot::PayRules& pays, int board)
{
    // The written return type matters: without the reference the lambda would return a copy of the
    // model, and changes would be lost. debugBonus needs its int& for the same reason. The plus
    // signs turn the two help lambdas into plain function pointers, which gives the conditional
    // one common type.
    return {.model = []() -> SlotData& { return *YZMDataMng::Get(); },
            .takeResult = board == 0 ? takeSquare : takeWide,
            .takeBonus = [](const std::vector<uint32_t>& words) { YZMDataMng::Get()->updateBonus(words); },
            .sendSpin = sendSpin,
            .openHelp = board == 0 ? +[] { GameScene::ShowMenu(new MenuYZMHelp(0)); }
                                   : +[] { GameScene::ShowMenu(new MenuYZMHelp(1)); },
            .openFullWin = [](bool) { Screens::openThreeBoardFullWin(); },
            .pays = &pays,
            .actSounds = actSounds,
            .debugBonus = []() -> int& { return Debuger::Get()->mYZMBonus; },
            .fullWinSet = board};
}

std::shared_ptr<SlotCards> makeCards()
{
    return std::make_shared<YZMCards>();
}

SlotBet* makeBet(std::function<void()> onMinus, std::function<void()> onPlus)
{
    return new YZMBet(std::move(onMinus), std::move(onPlus));
}

} // namespace SrcYZMBoard

// The extern declaration in the header lets the board files link to this constant, which would
// otherwise be local here. They store only its address, so their looks can be built before it is.
// The 24 ring places are a path in order: from (0, 652) to y 0, across to x 867, back up to y 652
// and then towards x 144.
const SlotShowLook kYZMShowLook{
    .bigWinTitle = "yzm_win_big_win.png",
    .fullWinTitles = {"yzm_win_full_0.png", "yzm_win_full.png"},
    .bonusIntro = "yzm_bonus_bonusgame.png",
    .curtain = {"yzm_bonus_mainBonus_qi.png", 0, {0, 750}, {1024, 750}},
    .bonus = {.background = "yzm_bonus_bg.png",
              .ringPicturePrefix = "yzm_bonus_x_",
              .lampsDark = "yzm_bonus_x_top0.png",
              .lampsLit = "yzm_bonus_x_top1.png",
              .links = "yzm_bonus_x_mid.png",
              .ring = {Vec2{0, 652}, {0, 541},   {0, 431},   {0, 326},   {0, 215},   {0, 102},
                       {0, 0},       {144, 0},   {290, 0},   {436, -7},  {582, 0},   {726, 0},
                       {867, 0},     {867, 102}, {867, 219}, {867, 324}, {867, 431}, {867, 541},
                       {867, 652},   {726, 652}, {582, 652}, {436, 628}, {290, 652}, {144, 652}},
              .cards = {Vec2{271, 284}, {433, 284}, {593, 284}, {755, 284}},
              .linkLabels = {Vec2{184, 365}, {410, 365}, {634, 365}},
              .lives = {548, 437},
              .score = {344, 164},
              .win = {590, 164},
              .bet = {795, 164}},
    .sounds = {.bigWin = "sound_yzm_big_win.mp3",
               .bigWinTail = "sound_yzm_big_win_tail.mp3",
               .fullWin = {"sound_yzm_full_win1.mp3", "sound_yzm_full_win2.mp3", "sound_yzm_full_win3.mp3"},
               .bonusEnter = "sound_yzm_bonus_enter.mp3",
               .bonusTime = "sound_yzm_bonus_time.mp3",
               .bonusGo = "sound_yzm_bonus_go.mp3",
               .bonusWin = "sound_yzm_bonus_win.mp3",
               .scoring = "sound_yzm_scoring.mp3",
               .bigScoring = "sound_yzm_scoringl.mp3"},
    .make = {
        .bigWin = [](uint64_t bet, uint64_t win, std::function<void()> onTap) -> SlotBigWin* {
            return new YZMBigWin(bet, win, std::move(onTap));
        },
        .fullWin = [](int set, int kind, std::function<void()> onTap) -> SlotFullWin* {
            return new YZMFullWin(set, kind, std::move(onTap));
        },
        .dragon = [](std::function<void()> onEnd) -> SlotBonusDragon* { return new YZMBonusDragon(std::move(onEnd)); },
        .flag = []() -> SlotBonusFlag* { return new YZMBonusFlag; },
        .bonus = [](int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives,
                    int totalBet) -> SlotBonus* {
            return new YZMBonus(score, std::move(onEnd), std::move(cards), lives, totalBet);
        }},
};
