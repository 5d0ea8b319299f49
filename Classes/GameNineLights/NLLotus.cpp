/*
 * Both flowers are built and set going in the constructor, so each opening takes a new NLLotus.
 */
#include "GameNineLights/NLLotus.h"

#include "GameNineLights/NLMain.h"
#include "velk_engine2dx/Kit.h"
#include "velk_engine2dx/MyNode3D.h"

namespace SrcNLLotus {
/// In the ring camera's space.
constexpr Vec2 posFlowers[] = {{-19, -8}, {19, -8}};
constexpr float kOpenScale = 0.76f;
constexpr float kOpenSeconds = 0.5f;
} // namespace SrcNLLotus

using namespace SrcNLLotus;

NLLotus::NLLotus()
{
    for (const Vec2 place : posFlowers) {
        auto* flower = addChild(new velk::MyNode3D(kModel, NLMain::kCameraMask));
        flower->setPosition3D({place.x, place.y, 0});
        // From scale 0, at which nothing shows, the flower grows to 0.76 in half a second while
        // its clip loops.
        flower->setScale(0);
        flower->run(forever(flower->clip()));
        flower->run(scaleTo(kOpenSeconds, kOpenScale));
    }
}
