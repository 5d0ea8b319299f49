/*
 * Lays a halo and a light over each other and switches them together; starting shows both and runs
 * an endless pulse on each.
 */
#include "Part/StoreBtnBG.h"

#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spHalo{"image_menu_vip_halo.png"};
const SpriteInfo spLight{"image_menu_vip_light.png"};
} // namespace Src

StoreBtnBG::StoreBtnBG() : mHalo(addChild(LoadSprite(Src::spHalo))), mLight(addChild(LoadSprite(Src::spLight)))
{
    showGlow(false);
}

void StoreBtnBG::startAct()
{
    showGlow(true);
    // The two instant steps undo the last spread. Both cycles last 1.4 seconds, so halo and light
    // stay in step.
    mHalo->run(
        forever(sequence(scaleTo(0, 1), fadeTo(0, 255), delay(0.6f), spawn(fadeTo(0.8f, 0), scaleTo(0.8f, 1.2f)))));
    mLight->run(forever(sequence(fadeTo(0.6f, 255), fadeTo(0.8f, 0))));
}

void StoreBtnBG::showGlow(bool shown)
{
    mHalo->setVisible(shown);
    mLight->setVisible(shown);
}
