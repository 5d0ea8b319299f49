/// The screen between the lobby and a fishing room: it starts the room's music and puts the room's pictures into the
/// texture cache, then hands over to the room.
#pragma once

#include "GameLayerBase.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <functional>
#include <vector>

class FishLoading : public GameLayerBase {
public:
    /// Expects the fishing room's data to be set up for the room entered.
    FishLoading();

    void _loadRes();
    void updateProgress(float fraction);
    /// Runs the next of the steps, or hands over once all have run. The preload does not use it.
    void nextStep();

    int loaded() const { return loadDone; }

private:
    void buildScreen();
    void playRoomMusic();
    void onImageLoaded();
    void showRoom();

    engine::Sprite* loadBar = nullptr;
    engine::Label* stepLabel = nullptr;
    int loadTotal = 0;
    int loadDone = 0;
    std::vector<std::function<void()>> steps;
    std::vector<std::string> stepNames;
    size_t stepIndex = 0;
};
