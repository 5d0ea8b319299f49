// The connection and the hall as a whole.

#include "Config/TextMng.h"
#include "GameScene.h"
#include "Global.h"
#include "HubLoaders.h"
#include "Menu/MenuAlert.h"
#include "Notifications/Routes.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/GiftMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Screens.h"
#include "shared/android/Alert.h"

namespace {

void onInterrupt(const ntf_interrupt_client& interrupt)
{
    // Only the restart kind gets a button with an action; other kinds, unknown ones included, just
    // show their text.
    if (interrupt.kind == ntf_interrupt_client::kOffersRestart)
        Zorv::ShowAlert(TextMng::get("Tip"), interrupt.text, TextMng::get("Restart"),
                        [] { Global::RestartGame(true); });
    else
        Zorv::ShowAlert(TextMng::get("Tip"), interrupt.text);
}

void onMessageBox(const ntf_message_box& box)
{
    // A menu needs a scene to hold it, so while there is none the text goes to a platform alert
    // instead.
    if (GameScene::Get())
        GameScene::ShowMenu(new MenuAlert(box.title, box.text, TextMng::get("OK"), nullptr, false));
    else
        Zorv::ShowAlert(box.title, box.text);
}

void onGift(const res_gift_list& gift)
{
    // Without a scene the list is dropped, not kept for later.
    if (GameScene::Get())
        Screens::openWelfare(gift);
}

void onActivityChanged(unsigned long, void*)
{
    // The notice's contents are not read: its arrival alone starts both loads.
    HubLoaders::LoadSignInInfo({});
    HubLoaders::LoadShopInfo({});
}

} // namespace

void addHallRoutes(Routes& routes)
{
    routes.on(onInterrupt);
    routes.on(onMessageBox);
    routes.on(onGift);
    routes.onFrame(ntf_activity_status_changed::kId, onActivityChanged);

    // An ignored id still has a route, an empty one, so DefaultHandler does not print it as
    // unknown.
    routes.ignore(res_heartbeat::kId);
    routes.ignore(res_retained_node_completed::kId);
    routes.ignore(res_fishing_remove_robot::kId);
}
