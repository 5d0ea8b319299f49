/// A room card's 3D figure, which plays its own animation for ever.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

class LobbyAni : public velk::MyNode3D {
public:
    static constexpr int kTag = 2;

    /// Throws when the model does not load. The card sets scale and place afterwards, as it needs.
    explicit LobbyAni(const std::string& modelFile);
};
