#pragma once

#include "Protocol/ExternalMessageBase.h"

/// Sends a message to the game server, from the main thread. False, with the client marked broken, when it did not go
/// out. Throws velk::Exception, sending nothing, when the frame would be longer than kMaxRequestSize.
bool sendRequest(ExternalMessageBase& message);
