/*
 * Stacks a plate, a bar cut to the fraction and an optional caption, then moves the whole row to
 * its point. The z-orders decide what covers what, so showNumbers may be called at any later time
 * and its text still lies on top.
 */
#include "Part/ProgressItem.h"

#include "velk/Format.h"
#include "velk_engine2dx/Kit.h"

namespace SrcProfile {
const SpriteInfo spItemProgressBG{"image_menu_profile_profile_num_bg.png", {14, -16}, Anchor::kLeft};
const SpriteInfo spItemProgress{"image_menu_profile_profile_progress.png", {14, -16}, Anchor::kLeft};
const LabelSystemInfo lbItemDescribe{23, kWhite, {50, 24}, Anchor::kLeft, HAlign::Left};
const LabelSystemSimInfo lbNumbers{20, {230, -14}};
} // namespace SrcProfile

namespace {

enum ZOrder { kPlateZ = 0, kBarZ = 1, kTextZ = 4, kNumbersZ = 10 };
/// What the bar keeps of its width when it is empty.
constexpr float kStubWidth = 10;
/// Room for the numbers beside the bar's end.
constexpr float kTextWidth = 330;

} // namespace

using namespace SrcProfile;

ProgressItem::ProgressItem(engine::Vec2 point, const std::string& text, float fraction)
{
    addChild(LoadSprite(spItemProgressBG), kPlateZ);
    if (!text.empty()) {
        Label* label = addChild(LoadLabel(lbItemDescribe, text), kTextZ);
        label->setShrinkWidth(kTextWidth);
    }
    Sprite* bar = addChild(LoadSprite(spItemProgress), kBarZ);
    Rect rect = bar->frame().rect;
    // Only the part beyond the stub follows the fraction: a picture 410 wide gives 400 * 0.5 + 10
    // = 210 at one half.
    rect.width = (rect.width - kStubWidth) * fraction + kStubWidth;
    bar->setTextureRect(rect);
    setPosition(point);
}

void ProgressItem::showNumbers(long long done, long long needed)
{
    // Each call adds another label and replaces none, so call it once for a row.
    addChild(LoadLabel(lbNumbers, velk::format("%lld/%lld", done, needed)), kNumbersZ);
}
