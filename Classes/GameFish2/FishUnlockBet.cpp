/*
 * Runs a sliding panel and its icon from one flag, shown, which show and hide set before slide
 * moves the parts to match. Touches hide the panel and record their time; a repeating tick
 * refreshes the progress bar and brings the panel back after a quiet spell. Without a panel only
 * the icon is built, and no tick or touch handling starts.
 */
#include "GameFish2/FishUnlockBet.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Protocol/GameLib.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishUnlockBet {
const ButtonInfo3 btIcon{"fish_unlock_icon.png", 1, {53, 142}};
/// With the panel on the right, the icon stands this far from the edge.
constexpr float kRightIconInset = 43;
const ButtonInfo3 btBg{"fish_unlock_bg.png", 1, {0, 0}, Anchor::kBottomLeft};
const SpriteInfo spBarBg{"fish_unlock_pro_bg.png", {69, 64}, Anchor::kLeft};
const SpriteInfo spBar{"fish_unlock_pro.png", {69, 64}, Anchor::kLeft};
const LabelSystemInfo lbLevel{15, {255, 0, 0}, {156, 64}};
const LabelSystemInfo lbReward{24, {255, 255, 255}, {156, 22}};
const SpriteInfo spReady{"fish_unlock_text.png", {260, 142}, Anchor::kLeft};

/// Where the moving parts stand, shown and hidden. On the right, w is the screen's width.
constexpr Vec2 kLeftPanelShown{10, 100};
constexpr Vec2 kLeftPanelHidden{-300, 100};
constexpr Vec2 kLeftReadyShown{260, 142};
constexpr Vec2 kLeftReadyHidden{90, 142};
constexpr float kRightPanelShownFromEdge = 250;
constexpr float kRightPanelHiddenPastEdge = 20;
constexpr float kRightIconShownFromEdge = 207;

constexpr float kTickSeconds = 3;
/// The panel returns once the screen has been left alone this long.
constexpr int64_t kQuietMs = 3000;
constexpr float kSlideSeconds = 0.5f;
constexpr float kReadySlideSeconds = 0.2f;
} // namespace SrcFishUnlockBet

namespace {

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(velk::Clock::wall()).count();
}

} // namespace

// The panel has to exist before show and updateProgress run: slide does nothing without it, and
// the bar is one of its children. The icon has two uses, as it slides the panel out while that is
// hidden and calls onTap once it is shown.
FishUnlockBet::FishUnlockBet(int prevLevel, int nextLevel, int nextBet, int64_t reward, std::function<void()> onTap,
                             bool leftSide)
    : prevLevel(prevLevel), nextLevel(nextLevel), leftSide(leftSide)
{
    buildPanel(nextBet, reward, onTap);
    buildIcon([this, onTap] {
        if (!shown)
            show(SrcFishUnlockBet::kSlideSeconds);
        else if (onTap)
            onTap();
    });
    // Zero seconds puts the parts at their shown places without a visible slide.
    show(0);
    updateProgress();
    schedule("Progress", SrcFishUnlockBet::kTickSeconds, [this] { tick(); });
    listenToTouches();
}

// With no panel, show and hide change only the flag, and progressShown gives 0.
FishUnlockBet::FishUnlockBet(std::function<void()> onTap, bool leftSide) : leftSide(leftSide)
{
    buildIcon(std::move(onTap));
}

void FishUnlockBet::buildPanel(int nextBet, int64_t reward, const std::function<void()>& onTap)
{
    using namespace SrcFishUnlockBet;

    panel = addChild(new velk::MyNode);
    ImageItem* background = panel->addChild(CreateMenu())->addChild(LoadButton(btBg));
    background->setCallback([onTap] {
        Audio::getInstance()->play("sound_press_1.mp3");
        if (onTap)
            onTap();
    });

    panel->addChild(LoadSprite(spBarBg));
    progressBar = panel->addChild(LoadSprite(spBar));

    Label* level = panel->addChild(LoadLabel(lbLevel, TextMng::getFmt("FishBetLevel_DD", nextLevel, nextBet)));
    // Red on red is lost over the filled bar: a light rim keeps it legible.
    level->setOutline(kWhite, 1);
    Label* prize = panel->addChild(LoadLabel(lbReward, TextMng::getFmt("FishBetReward_L", (long long)reward)));
    prize->setOutline(kWhite, 1);
    prize->setShadow(kBlack, {2, -2});
}

void FishUnlockBet::buildIcon(std::function<void()> onTap)
{
    using namespace SrcFishUnlockBet;

    icon = addChild(CreateMenu())->addChild(LoadButton(btIcon));
    if (!leftSide)
        icon->setPosition({ccex::P::width() - kRightIconInset, btIcon.position.y});
    icon->setCallback(std::move(onTap));
}

void FishUnlockBet::listenToTouches()
{
    AddOneByOneTouch(
        this, false,
        [this](const Touch&) {
            if (shown)
                hide(SrcFishUnlockBet::kSlideSeconds);
            // Set until the touch ends, so that a long press keeps the panel away however many
            // ticks pass. The quiet time counts from the release, which stamps lastTouchMs again.
            touching = true;
            lastTouchMs = nowMs();
            return true;
        },
        {},
        [this](const Touch&) {
            lastTouchMs = nowMs();
            touching = false;
        });
}

void FishUnlockBet::show(float seconds)
{
    shown = true;
    slide(seconds);
}

void FishUnlockBet::hide(float seconds)
{
    shown = false;
    slide(seconds);
}

void FishUnlockBet::slide(float seconds)
{
    using namespace SrcFishUnlockBet;

    if (!panel)
        return;
    const float w = ccex::P::width();
    if (leftSide) {
        panel->run(moveTo(seconds, shown ? kLeftPanelShown : kLeftPanelHidden));
        // The ready sign is a child of this node and not of the panel, so it needs a move of its
        // own.
        if (readySign)
            readySign->run(moveTo(seconds, shown ? kLeftReadyShown : kLeftReadyHidden));
    } else {
        const float y = kLeftPanelShown.y;
        panel->run(moveTo(seconds, {shown ? w - kRightPanelShownFromEdge : w + kRightPanelHiddenPastEdge, y}));
        // On the right the icon makes room for the panel: on a screen 1334 wide it stands at 1127
        // with the panel at 1084, and goes back to 1291 as the panel leaves for 1354.
        icon->run(moveTo(seconds, {shown ? w - kRightIconShownFromEdge : w - kRightIconInset, btIcon.position.y}));
    }
}

void FishUnlockBet::updateProgress()
{
    const CPlayerDetailInfo& player = *DataMng::Get()->self;
    const Size picture = progressBar->frame().texture->size();
    float fraction = 0;
    if (player.level >= nextLevel) {
        fraction = 1;
        // The pointer also marks that the sign was raised, so later ticks don't add a second one.
        // The first time, a hidden panel slides out at once, without waiting for the quiet time.
        if (!readySign) {
            readySign = addChild(LoadSprite(SrcFishUnlockBet::spReady));
            readySign->run(forever(blink(1, 2)));
            if (!shown)
                show(SrcFishUnlockBet::kReadySlideSeconds);
        }
    } else if (player.level >= prevLevel) {
        // At least 1 here, since the level is no lower than prevLevel and below nextLevel.
        const float span = float(nextLevel - prevLevel);
        const int64_t levelExp = getExpNeedForLevel(player.level);
        const float levelShare = levelExp > 0 ? float(player.exp) / float(levelExp) : 0;
        // Each level counts as an equal part of the bar, whatever experience it takes. From level
        // 10 to 20, a player at level 12 with half its experience has (0.5 + 2) / 10, a quarter of
        // the bar.
        fraction = (levelShare + float(player.level - prevLevel)) / span;
    }
    // The bar is cropped and not scaled, so its picture isn't squeezed. Below prevLevel the
    // fraction stays 0 and the rectangle is empty.
    progressBar->setTextureRect({0, 0, fraction * picture.width, fraction > 0 ? picture.height : 0});
}

float FishUnlockBet::progressShown() const
{
    // Read back from the cropped sprite, so it tells what is drawn and not what the player's level
    // would give now.
    return progressBar ? progressBar->size().width / progressBar->frame().texture->size().width : 0;
}

void FishUnlockBet::tick()
{
    updateProgress();
    // Checked only on a tick, so after a release the panel returns in about 3 to 6 seconds. A hide
    // that no touch caused leaves lastTouchMs alone, and the next tick may already undo it.
    if (!shown && !touching && nowMs() > lastTouchMs + SrcFishUnlockBet::kQuietMs)
        show(SrcFishUnlockBet::kSlideSeconds);
}
