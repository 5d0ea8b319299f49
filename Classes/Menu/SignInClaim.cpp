/*
 * Sends the sign-in claim and applies its answer to the data hub, whose signInDay and canSignIn
 * are the state that stateOf reads. On success the hub is updated first, then the game layer is
 * notified, and last the reward text goes to the calendar or into a tip. A refusal changes nothing
 * in the hub.
 */
#include "Menu/SignInClaim.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "Data/SignInData.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuTips.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"

namespace SignInClaim {
namespace {

void showTip(const std::string& text)
{
    MenuTips::ShowTips(text, MenuTips::kUntilPressed);
}

/// Refusals that the player is told of; others pass in silence.
void explainRefusal(int result)
{
    if (result == res_sign_in::kCannotSign || result == res_sign_in::kCannotSignLast)
        showTip(TextMng::getFmt("SignInCantSign_D", result));
    else if (result == res_sign_in::kAlreadySigned)
        showTip(TextMng::get("SignInTodaySigned"));
}

} // namespace

std::string rewardText(int day)
{
    const std::vector<SignInData>& days = DataMng::Get()->signInDays();
    // A day index from the wire that names no day claims nothing that could be listed.
    if (!hasIndex(days, day))
        return TextMng::getFmt("SignInOk_S", "");
    const SignInData& claimed = days[size_t(day)];
    // Unsigned, so that a mark of 0 counts as reached.
    if (unsigned(DataMng::Get()->self->vipLevel) >= unsigned(claimed.doubleVipLevel))
        return TextMng::getFmt("SignInOkDouble_D_S", claimed.doubleVipLevel, Global::GetDescript(claimed.rewards, 2));
    return TextMng::getFmt("SignInOk_S", Global::GetDescript(claimed.rewards, 1));
}

// With signInDay at 3, day 2 is claimed and day 4 is later; day 3 is today's while canSignIn
// holds, and signed today once it does not.
DayState stateOf(int day)
{
    const DataMng& hub = *DataMng::Get();
    if (day < hub.signInDay)
        return DayState::kClaimed;
    if (day > hub.signInDay)
        return DayState::kLater;
    return hub.canSignIn ? DayState::kToday : DayState::kSignedToday;
}

void send(engine::Node* calendar, OnClaimed onClaimed)
{
    // Held weakly, because the calendar may be destroyed before the answer arrives.
    const engine::WeakRef<engine::Node> shown(calendar);
    ClientHelper::DoRequestSignIn(
        awaitReply(nullptr, [shown, onClaimed = std::move(onClaimed)](const res_sign_in& reply) {
            if (reply.result != kResultOk)
                return explainRefusal(reply.result);
            Audio::getInstance()->play("sound_coin.mp3");
            DataMng& hub = *DataMng::Get();
            // The claimed day is the hub's day from before the answer. It and its text have to be
            // taken before signInDay is overwritten below, or the tip could describe another day's
            // reward.
            const int day = hub.signInDay;
            const std::string tip = rewardText(day);
            hub.canSignIn = false;
            hub.signInDay = reply.today;
            GameScene::notify(&GameLayerBase::onUpdateActivityState);
            // A calendar that still exists but has left the scene counts as gone, and an empty
            // `onClaimed` also falls back to the tip, so the reward is announced either way.
            if (shown && shown->isRunning() && onClaimed)
                onClaimed(day, tip);
            else
                showTip(tip);
        }));
}

} // namespace SignInClaim
