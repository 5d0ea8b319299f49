/// The life of the hall background: stars that rise from the floor and, in the first image set, four stage lamps.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class LobbyEffects : public velk::MyNode {
public:
    /// True on the lobby's game page, false behind the login.
    explicit LobbyEffects(bool inLobby);

private:
    void setUp(bool inLobby);
};
