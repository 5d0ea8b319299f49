/*
 * Loops the logo's animation without end on a child sprite placed 295 units above the middle of
 * the screen.
 */
#include "Lobby/Logo.h"

#include "Config/DesignScreen.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLogo {
const AnimationInfo anLogo{"image_small_logo_*p.png", 2, 1, 0.4f};
constexpr Vec2 kOffset{0, 295};
} // namespace SrcLogo

Logo::Logo()
{
    using namespace SrcLogo;

    auto* logo = addChild(LoadSprite(anLogo));
    logo->setPosition(ccex::P::middle(kOffset));
    logo->run(forever(animate(LoadAnimation(anLogo))));
}
