/*
 * Describes the car machine as a table of parts and ties them to selection: beginAction() starts
 * body, parts and sound together, and endAction() stops all three, leaving each part in its
 * resting state.
 */
#include "Lobby/GameEntryCars.h"

#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryCars {
constexpr const char* kMachine = "image_entry_cars_machine.png";
constexpr const char* kSound = "sound_cars_bcbm_end.mp3";

// Both blinking lights rest at opacity 0 and use the default blink, up to 255 and back to 0. The
// traffic light takes 0.15 s each way, the head light 0.5 s up and 0.4 s down.
const EntryPart kParts[] = {
    {.image = "image_entry_cars_screen.png", .position = {0, 32}, .layer = PartLayer::UnderMachine},
    {.image = "image_entry_cars_traffic_light.png",
     .position = {53, 101},
     .motion = PartMotion::Blink,
     .seconds = 0.15f,
     .restOpacity = 0,
     .seconds2 = 0.15f},
    {.image = "image_entry_cars_cars_name.png",
     .position = {0, 142},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.4f},
    {.image = "image_entry_cars_rabbit.png",
     .position = {-2, 78},
     .motion = PartMotion::Frames,
     .columns = 11,
     .frameSeconds = 1 / 14.0f},
    {.image = "image_entry_cars_head_light.png",
     .position = {0, -50},
     .motion = PartMotion::Blink,
     .seconds = 0.5f,
     .restOpacity = 0,
     .seconds2 = 0.4f},
};
} // namespace SrcGameEntryCars

using namespace SrcGameEntryCars;

GameEntryCars::GameEntryCars(Callback onTap) : GameEntry(kGameCars)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
}

void GameEntryCars::beginAction()
{
    startBody();
    mParts.start();
    playSound(kSound);
}

void GameEntryCars::endAction()
{
    stopSound();
    stopBody();
    mParts.stop();
}
