/*
 * Lays two copies of one text over each other: the first settles at its normal size after 0.45
 * seconds, and the hidden second starts to swell at 0.5.
 */
#include "Part/ResultTimes.h"

#include "Config/TextMng.h"
#include "Part/WidgetKit.h"

namespace Src {
/// The glyph of "/" is the multiplication sign.
const LabelAtlasInfo lbTimes{"image_num_num_main.png", '/', 11};
} // namespace Src

ResultTimes::ResultTimes(int times)
{
    const std::string text = TextMng::Format("/%d", times);
    addChild(scaled(LoadLabel(Src::lbTimes, text), 2.1f))->run(sequence(scaleTo(0.3f, 2.4f), scaleTo(0.15f, 1)));
    addChild(hidden(LoadLabel(Src::lbTimes, text)))
        ->run(sequence(delay(0.5f), show(), spawn(scaleTo(0.5f, 3), fadeTo(0.5f, 0))));
}
