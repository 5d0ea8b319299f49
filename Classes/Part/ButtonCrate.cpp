/*
 * Shows the wait for the next crate as a clock and turns it into a rattling claim prompt at zero.
 * updateTime puts the look back to rest, then either stops the clock with a closing text or starts
 * a one-second timer. Each tick asks the crate data for the rest time, and at zero showClaimable
 * ends the timer and refreshes the crate dialog. The prompt stays until updateTime is called
 * again.
 */
#include "Part/ButtonCrate.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CrateDataMng.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Menu/MenuLayer.h"
#include "Part/WidgetKit.h"
#include "engine/Particles.h"

namespace SrcButtonCrate {
const ButtonInfo3 btBox{"image_lobby_bt_box.png", 2, {1169, 694.5}};
const SpriteInfo spTimerBG{"image_lobby_timer_bg.png", {0, -32}};
const LabelSystemInfo lbLeftTime{18, kWhite, {0, -32}};
constexpr float timeMargin = 8;
constexpr Color claimColor{255, 251, 124};
} // namespace SrcButtonCrate

using namespace SrcButtonCrate;

namespace {

constexpr const char* kCountdownTimer = "Countdown";

void tellDialogs(void (MenuLayer::*operation)())
{
    if (GameScene* scene = GameScene::Get())
        (scene->menuLayer()->*operation)();
}

Action rattle()
{
    // The swings shrink from 20 to 10 degrees and end at 0, so each repeat starts upright.
    return sequence(rotateTo(0.05f, 20), rotateTo(0.1f, -20), rotateTo(0.05f, 15), rotateTo(0.05f, -15),
                    rotateTo(0.03f, 10), rotateTo(0.03f, -10), rotateTo(0.03f, 0));
}

} // namespace

ButtonCrate::ButtonCrate()
{
    const float plateWidth = addChild(LoadSprite(spTimerBG), 1)->size().width;
    mTime = addChild(LoadLabel(lbLeftTime, ""), 2);
    mTime->setShrinkWidth(plateWidth - 2 * timeMargin);

    mButton = addButton(this, btBox, withPressSound([] { tellDialogs(&MenuLayer::showMenuBox); }));
    mButton->setPosition({0.5, 0.5});
    mButton->addChild(new Particles("crate_star.plist"))->setRotation(12);

    setAnchor(btBox.anchor);
    setPosition(btBox.position);
    updateTime();
}

void ButtonCrate::updateTime()
{
    // Stopped before the resets, since a rattle cut short leaves the button tilted or enlarged.
    mButton->stopAllActions();
    mButton->setScale(1);
    mButton->setRotation(0);
    mTime->setTextColor(lbLeftTime.color);

    if (DataMng::Get()->crates().current() == CrateDataMng::kNoCrate) {
        cancelTimer(kCountdownTimer);
        mTime->setText(TextMng::get("ButtonCrateAllClaimed"));
    } else {
        schedule(kCountdownTimer, 1, [this] { countDown(); });
    }
}

void ButtonCrate::countDown()
{
    const int rest = DataMng::Get()->crates().getRestTime();
    if (rest == 0)
        showClaimable();
    else
        mTime->setText(TextMng::Format("%02d:%02d", rest / 60 % 60, rest % 60));
}

void ButtonCrate::showClaimable()
{
    Audio::getInstance()->play("sound_token_collect.mp3");
    // Ends the ticking, so that the sound and the rattle start once and not every second.
    cancelTimer(kCountdownTimer);
    mTime->setText(TextMng::get("ButtonCrateClaim"));
    mTime->setTextColor(claimColor);
    tellDialogs(&MenuLayer::updateMenuBox);
    mButton->run(forever(sequence(rattle(), scaleTo(0.9f, 1.2f), scaleTo(0.6f, 1), delay(1.6f))));
}
