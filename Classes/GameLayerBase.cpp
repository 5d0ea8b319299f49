/*
 * Connects a full-screen layer to the data hub: the constructor walks one table that pairs hub
 * signals with callbacks and listens to each on the layer's behalf. A score from the server goes
 * the other way, into the own record, whose announcement then comes back through the same table as
 * `onSelfScoreChange`. Two helpers fit the stage and its camera to the real screen's width.
 */
#include "GameLayerBase.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/BagMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/MailMng.h"
#include "Data/StateMng.h"
#include "Guarded.h"
#include "Menu/MenuTips.h"

#include <array>

namespace {

/// What the hub announces, and the callback that hears it on whichever full-screen layer is showing.
struct HubEvent {
    // Looked up when a layer is built, so the table itself needs no hub during static
    // initialisation.
    Signal<>& (*signal)(DataMng& hub);
    void (GameLayerBase::*callback)();
};

const auto kHubEvents = std::to_array<HubEvent>({
    {[](DataMng& hub) -> Signal<>& { return hub.self->scoreChanged; }, &GameLayerBase::onSelfScoreChange},
    {[](DataMng& hub) -> Signal<>& { return hub.self->infoChanged; }, &GameLayerBase::onSelfInfoChange},
    {[](DataMng& hub) -> Signal<>& { return hub.mail().changed; }, &GameLayerBase::onUpdateMailState},
    {[](DataMng& hub) -> Signal<>& { return hub.bag().changed; }, &GameLayerBase::onUpdateBagState},
    // The new-item marks are the bag's mark as well as the avatar's.
    {[](DataMng& hub) -> Signal<>& { return hub.state().changed; }, &GameLayerBase::onUpdateBagState},
    {[](DataMng& hub) -> Signal<>& { return hub.state().changed; }, &GameLayerBase::onUpdateAvatarMark},
    {[](DataMng& hub) -> Signal<>& { return hub.friends().changed; }, &GameLayerBase::onUpdateFriends},
});

constexpr int kScoreSettled = 1;

} // namespace

GameLayerBase::GameLayerBase(std::string name)
{
    setName(std::move(name));
    DataMng& hub = *DataMng::Get();
    // The call through the member pointer is virtual, so a subclass's override hears the event
    // although the table names the base's method.
    for (const HubEvent& event : kHubEvents)
        listen(event.signal(hub), this, [this, callback = event.callback] { (this->*callback)(); });
}

void GameLayerBase::onSelfScoreSync(int64_t, int64_t score, int flag)
{
    // The change is ignored and only the total counts. A flag other than 1 passes false.
    DataMng::Get()->self->syncScore(score, flag == kScoreSettled);
}

void GameLayerBase::onGameEvent(const std::string& name, int64_t)
{
    if (name == "got-key") {
        MenuTips::ShowTips(TextMng::get("KeyGotMsg"));
        // A virtual call, so a subclass's override hears "check_unlock_tip" as well. The base does
        // nothing with that name, which ends the recursion.
        onGameEvent("check_unlock_tip", 0);
    }
}

float GameLayerBase::stageShift()
{
    return middleShift();
}

engine::Lens GameLayerBase::screenLens(float fieldOfView, float nearPlane, float farPlane)
{
    return {.fieldOfView = fieldOfView,
            .aspect = ccex::P::width() / ccex::P::height(),
            .nearPlane = nearPlane,
            .farPlane = farPlane};
}
