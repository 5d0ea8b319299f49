/*
 * Registers samples of the login pages and their parts, along with some lobby decorations. The
 * samples that show remembered accounts call storeAccounts before building their node; the others
 * don't touch the account store, so they may show what an earlier sample left there.
 */
#include "Config/DesignScreen.h"
#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "Lobby/LittleLight.h"
#include "Lobby/LobbyEffects.h"
#include "Lobby/Logo.h"
#include "Login/AgreementRow.h"
#include "Login/LoginButtonShine.h"
#include "Login/LoginSceneBG.h"
#include "Login/LoginUserList.h"
#include "Login/MorvinPage.h"
#include "Login/OurCurrentUser.h"
#include "Login/OurLoginLayer.h"
#include "Login/OurLoginMainLayer.h"
#include "Login/OurRegisterLayer.h"
#include "samples/Samples.h"
#include "shared/android/Device.h"

namespace {

/// Three accounts, as the stored record keeps at most: an own account, this device's tourist and another's.
void storeAccounts()
{
    // Emptied first, so that opening a second sample ends with the same three accounts. Deleting
    // index 0 until the count is zero avoids stepping over entries as the list shrinks.
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    while (accounts.getAccountsCount() > 0)
        accounts.deleteAccount(0);
    accounts.addAccount({3, AccType::Tourist, "another-device", "", ""});
    // Uses the real device id, which is what tells this tourist from the one of another device.
    accounts.addAccount({2, AccType::Tourist, Zorv::GetDeviceID(), "", ""});
    accounts.addAccount({1, AccType::Own, "alice01", "", "secret12"});
}

// Places a node at the given height above the middle of the bottom edge and returns the same node,
// so that a maker can build, place and return in one expression.
engine::Node* at(engine::Node* node, float bottomY)
{
    node->setPosition(ccex::P::middle_bottom(0, bottomY));
    return node;
}

const samples::Area kLogin{
    {"LoginSceneBG", [] { return new LoginSceneBG; }},
    {"MorvinPage", [] { return new MorvinPage; }},
    {"OurLoginMainLayer", [] { return new OurLoginMainLayer({}); }},
    {"OurLoginMainLayer.stored",
     [] {
         storeAccounts();
         return new OurLoginMainLayer({});
     }},
    {"OurLoginLayer", [] { return new OurLoginLayer({}); }},
    {"OurRegisterLayer", [] { return new OurRegisterLayer({}, false); }},
    {"OurCurrentUser", [] { return at(new OurCurrentUser("alice01", AccType::Own, {}), 242); }},
    {"LoginUserList",
     [] {
         storeAccounts();
         return new LoginUserList([](bool) {}, {});
     }},
    {"LoginButtonShine", [] { return new LoginButtonShine; }},
    {"AgreementRow", [] { return new AgreementRow(20); }},
    {"LobbyEffects", [] { return new LobbyEffects(true); }},
    {"LittleLight", [] { return at(new LittleLight(0), 600); }},
    {"Logo", [] { return new Logo; }},
};

} // namespace
