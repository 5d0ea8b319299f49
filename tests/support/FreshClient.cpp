// What the client keeps for a run: the values that live for one (velk/PerRun.h), its identity, the text table, the
// remote configuration, the banned words, the achievements and what the hub keeps over a restart. The rest of the hub
// is reset by the fixtures that sign in (ClientFixture.h), as a start of the game does.

#include "Config/Channel.h"
#include "Config/ChatFilter.h"
#include "Config/LocalConfig.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/AchieveConfig.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/ShopItemMng.h"
#include "SDK/AdConfig.h"
#include "support/FreshStart.h"
#include "velk/PerRun.h"

namespace {

/// A restart keeps what the next loading overwrites; a fresh process has none of it.
void startHubAfresh()
{
    DataMng& hub = *DataMng::Get();
    hub.signInDay = 0;
    hub.canSignIn = false;
    hub.shop() = ShopItemMng();
    hub.commonInfo() = CommonInfoMng();
}

void startClientAfresh()
{
    velk::startNewRun();
    *Locz::Get() = Locz();
    Version = 0;
    LocalConfig::mChosenGateURL.clear();
    *TextMng::getShared() = TextMng();
    RemoteConfig::Reset();
    *ChatFilter::Get() = ChatFilter();
    *AchieveConfig::Get() = AchieveConfig();
    *AdConfig::Get() = AdConfig();
    startHubAfresh();
}

const bool added = fresh_start::add(fresh_start::Layer::Client, startClientAfresh);

} // namespace
