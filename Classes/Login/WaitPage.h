/// The page that stands in for the login when the game cannot go on: no network, a required update, or maintenance.
/// Its one button restarts the game.
#pragma once

#include "GameLayerBase.h"

class WaitPage : public GameLayerBase {
public:
    enum class Mode { NoNetwork, ClientUpdate, Maintenance, None };

    /// `noNetwork`: the configuration did not arrive.
    explicit WaitPage(bool noNetwork);

    /// The first that holds: no network, then an update, then maintenance.
    static Mode modeOf(bool noNetwork);
    /// The configuration's own words, or ours where it has none.
    static std::string updateTips();
};
