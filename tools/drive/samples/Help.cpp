/*
 * Registers samples of the help, support and legal-text dialogs. Each row builds a new dialog when
 * it is opened, and MenuHelpEach is told by its argument which game to explain, or -1 for none in
 * particular.
 */
#include "Samples.h"

#include "Config/RemoteConfig.h"
#include "Menu/MenuAgreeMent.h"
#include "Menu/MenuHelpEach.h"
#include "Menu/MenuPagedHelp.h"
#include "Menu/MenuSupport.h"
#include "Menu/MenuWebView.h"
#include "Protocol/GameKind.h"

namespace {

// The rows are stored during static initialization, while their lambdas run on opening.
// RemoteConfig is therefore read inside the lambdas, which pick up the addresses it holds at that
// moment.
const samples::Area kHelp{
    {"MenuHelpEach", [] { return new MenuHelpEach(-1); }},
    {"MenuHelpEach.shark", [] { return new MenuHelpEach(kGameShark); }},
    {"MenuHelpEach.forest", [] { return new MenuHelpEach(kGameForest); }},
    {"MenuHelpEach.waterMargin", [] { return new MenuHelpEach(kGameWaterMargin); }},
    {"MenuHelpEach.cars", [] { return new MenuHelpEach(kGameCars); }},
    {"MenuHelpEach.threeBoard", [] { return new MenuHelpEach(kGameThreeBoard); }},
    {"MenuHelpEach.nineLights", [] { return new MenuHelpEach(kGameNineLights); }},
    {"MenuShuihuHelp", [] { return new MenuShuihuHelp; }},
    {"MenuYZMHelp", [] { return new MenuYZMHelp(0); }},
    {"MenuYZMHelp.wide", [] { return new MenuYZMHelp(1); }},
    {"MenuSupport", [] { return new MenuSupport; }},
    {"MenuWebView", [] { return new MenuWebView(RemoteConfig::Get()->u_privacy_url, "Privacy Policy"); }},
    {"MenuAgreeMent", [] { return new MenuAgreeMent(RemoteConfig::Get()->u_agreement_url); }},
};

} // namespace
