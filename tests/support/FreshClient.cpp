// What the client keeps for a run: the values that live for one (velk/PerRun.h), its identity and settings, the
// text table and the remote configuration. The hub is reset by the fixtures that sign in (ClientFixture.h), as a
// start of the game does.

#include "Config/Channel.h"
#include "Config/LocalConfig.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "SDK/AdConfig.h"
#include "support/FreshStart.h"
#include "velk/PerRun.h"

namespace {

void startClientAfresh()
{
    velk::startNewRun();
    *Locz::Get() = Locz();
    Version = 0;
    LocalConfig::mChosenGateURL.clear();
    *TextMng::getShared() = TextMng();
    RemoteConfig::Reset();
    *AdConfig::Get() = AdConfig();
}

const bool added = fresh_start::add(fresh_start::Layer::Client, startClientAfresh);

} // namespace
