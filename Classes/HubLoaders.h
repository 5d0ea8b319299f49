/// Fetches the parts of the data hub that the server can ask to have fetched again, whatever screen is showing.
#pragma once

#include <functional>

/// `done` may be empty. It runs when everything is stored, and never after a reply that does not parse.
namespace HubLoaders {

void LoadSignInInfo(std::function<void()> done);
/// The store, newbie and VIP packs, one list after the other.
void LoadShopInfo(std::function<void()> done);

} // namespace HubLoaders
