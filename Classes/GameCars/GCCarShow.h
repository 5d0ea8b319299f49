/// What the car game's result displays share: the models and paintwork of the four makes, the sounds of the show cars,
/// and the pay written under each car.
#pragma once

#include "engine/Node.h"

namespace engine {
class Camera;
class StripLabel;
} // namespace engine

namespace GCCarShow {

/// The main layer's perspective camera, which alone draws the models.
inline constexpr engine::CameraMask kCameraMask = engine::kStageCamera;
/// Every display stands this far below the camera's axis.
inline constexpr float kDisplayY = -5;

/// The camera of the main layer, for the models: it stands before the wheel's middle, and moves with the wheel across a
/// wide screen.
engine::Camera* makeCamera();

/// Starts decoding every picture that the shows use, and returns one of each model, to hold so that its file stays
/// loaded: no frame of a show waits for a file.
std::vector<engine::Ref<engine::Node>> preload();

/// The single winner, which drives in, and the show car of the other displays.
std::string winnerModel(int carKind);
std::string showCarModel(int carKind);
std::string paintwork(int carKind, int colour);
/// The show cars' horns: colour 0 has the sound that ends in _r, 1 in _g and 2 in _y.
std::string showCarSound(int carKind, int colour);

/// Logs an argument outside the ring's cars or colours, and brings it into range.
int checkedCarKind(int carKind, const char* where);
int checkedColour(int colour, const char* where);

/// The pay label: "/" and the amount, growing from nothing to that scale.
engine::StripLabel* addPayLabel(engine::Node* display, int64_t amount, engine::Vec2 position, float scale);
/// The same with the round's pay of that car and colour.
engine::StripLabel* addAreaPayLabel(engine::Node* display, int carKind, int colour, engine::Vec2 position, float scale);

} // namespace GCCarShow
