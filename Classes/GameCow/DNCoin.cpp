/*
 * Moves a single chip by delayed actions, either to a resting place or to a target where it
 * removes itself.
 */
#include "GameCow/DNCoin.h"

#include "velk_engine2dx/Kit.h"

namespace SrcDNCoin {
const SpriteInfo spCoin{"image_dn_coin.png"};
} // namespace SrcDNCoin

Frame DNCoin::look()
{
    return LoadFrame(SrcDNCoin::spCoin);
}

DNCoin::DNCoin(Vec2 at, const Frame& look)
{
    setPosition(at);
    addChild(new Sprite(look));
}

void DNCoin::moveToDelay(Vec2 target, float wait, float duration)
{
    stopAllActions();
    setVisible(false);
    run(sequence(delay(wait), show(), moveTo(duration, target)));
}

void DNCoin::moveToAndRemove(Vec2 target, float wait, float duration)
{
    // The chip leaves its parent at the end, so a holder of its pointer must drop it before then.
    run(sequence(delay(wait), moveTo(duration, target), removeSelf()));
}
