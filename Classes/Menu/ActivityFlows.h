/// What the activity centre's cards start: sharing the app, redeeming a gift code, rating the app, opening a page.
#pragma once

struct ActivityConfig;

namespace ActivityFlows {

/// By the first sharing that the settings switch on; otherwise the app's link goes to the clipboard.
void share();
/// Asks for the code, sends it, and tells what it gave.
void redeemCode();
/// Opens the app's page in the store, to be rewarded when the player comes back.
void rate();
/// In the browser or in a page of the game. A link that is none tells the player so.
void openLink(const ActivityConfig& activity);

} // namespace ActivityFlows
