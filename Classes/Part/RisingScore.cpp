/*
 * Hides itself at once, waits on a timer, then plays one animation that ends by removing the node.
 */
#include "Part/RisingScore.h"

#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace Src {
const LabelAtlasInfo lbScore{"image_num_num_10.png"};
} // namespace Src

RisingScore::RisingScore(uint64_t value, float delay, Vec2 position, Vec2 anchor)
{
    setVisible(false);
    StripLabel* label = addChild(scaled(placed(LoadLabel(Src::lbScore, velk::NumToString(value)), position), 0.4f), 2);
    label->setAnchor(anchor);

    scheduleOnce("OnShow", delay, [this, label] {
        setVisible(true);
        // Rises 34 + 22 = 56 in 1.9 seconds and fades only in the second part. The removal must
        // stay last.
        label->run(sequence(spawn(scaleTo(0.2f, 0.7f), moveBy(0.2f, {0, 34})),
                            spawn(scaleTo(1.7f, 1), fadeTo(1.7f, 0), moveBy(1.7f, {0, 22})),
                            call([this] { removeFromParent(); })));
    });
}
