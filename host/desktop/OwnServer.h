/// Joins the desktop host to a server in its own process.
#pragma once

#include "desktop/DesktopHost.h"
#include "server/LocalServer.h"

namespace desktop {

/// A loopback address of its own, and a folder inside the player's.
server::Options ownServerOptions(const HostOptions& host);

/// Lets the stand-in stores tell the server of payments, as real ones would.
void reportPayments(SdkStandIn& sdk, server::LocalServer& server);

/// Makes the game's own server with these options and returns its address. Throws what the server throws.
using ServerMaker = std::function<std::string(const server::Options& options)>;

/// Launches the game once its own server has started. When the server's database is damaged, the player first reads
/// what happened and chooses, in the host's alerts and the game's language: to start afresh, which keeps the damaged
/// file aside under a new name that they are told and makes a new one, or to quit with nothing touched. When another
/// game's server has the folder, the player reads so in the same way, and quits. False when the game could not launch;
/// throws what the server throws for anything else.
bool launchOnOwnServer(DesktopHost& host, server::Options options, ServerMaker makeServer);

} // namespace desktop
