/// A picture on a slot machine with a band of light that sweeps across it, seen only where the picture is opaque.
/// The water-margin logo and the three-board logo and baffle differ only in their pictures.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class GameEntryShine : public velk::MyNode {
public:
    struct Pictures {
        const char* picture;
        const char* glow;
        uint8_t glowOpacity = 255;
        /// Of the picture and its stencil, within the part.
        engine::Vec2 offset;
    };

    explicit GameEntryShine(const Pictures& pictures);

    void startAct();
    void stopAct();

private:
    engine::Sprite* mGlows[2];
};

class GameEntryShuihuLogo : public GameEntryShine {
public:
    GameEntryShuihuLogo();
};

class GameEntryYZMLogo : public GameEntryShine {
public:
    GameEntryYZMLogo();
};

class GameEntryYZMBaffle : public GameEntryShine {
public:
    GameEntryYZMBaffle();
};
