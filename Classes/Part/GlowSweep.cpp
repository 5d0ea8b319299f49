/*
 * Sweeps a glow, stretched to the stencil's height, from its left edge to its right, then pauses
 * 1.5 seconds and repeats.
 */
#include "Part/GlowSweep.h"

#include "Part/GlowBand.h"
#include "velk_engine2dx/Kit.h"

GlowSweep::GlowSweep(Node* stencil)
{
    const Size size = stencil->size();
    auto* band = addChild(new GlowBand(stencil, 0.8f));
    band->glow()->setScaleY(size.height / band->glow()->size().height);
    band->run(forever(sequence(band->sweep(-size.width / 2, size.width / 2, 0.8f), delay(1.5f))));
}
