#include "Lobby/LobbyAni.h"

#include "engine/Actions.h"

namespace {

/// Seen by the default camera and by the first of a screen's own.
constexpr engine::CameraMask kCameras = engine::kDefaultCamera | engine::kStageCamera;
constexpr float kScale = 30;
constexpr engine::Vec2 kPosition{0, -50};

} // namespace

LobbyAni::LobbyAni(const std::string& modelFile) : MyNode3D(modelFile, kCameras)
{
    setTag(kTag);
    run(engine::forever(clip()));
    setScale(kScale);
    setPosition(kPosition);
}
