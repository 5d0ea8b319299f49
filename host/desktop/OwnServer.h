/// Joins the desktop host to a server in its own process.
#pragma once

#include "desktop/DesktopHost.h"
#include "server/LocalServer.h"

namespace desktop {

/// A loopback address of its own, and a folder inside the player's.
server::Options ownServerOptions(const HostOptions& host);

/// Lets the stand-in stores tell the server of payments, as real ones would.
void reportPayments(SdkStandIn& sdk, server::LocalServer& server);

} // namespace desktop
