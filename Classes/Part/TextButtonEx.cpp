/*
 * Adds a glow band, two halos and short-lived stars to the plain button. The constructor makes the
 * band and the halos once and hides them; startGlow() shows them and runs one endless cycle on the
 * button, and stopGlow() hides them and ends it. Stars are made anew in each cycle.
 */
#include "Part/TextButtonEx.h"

#include "Part/GlowBand.h"
#include "Part/LittleStar.h"
#include "velk_engine2dx/Kit.h"

namespace SrcTextButtonEx {
const SpriteInfo spHalo{"image_menu_shared_btn_halo.png"};

// Where each star appears, from the button's centre, and which of its acts it plays.
const struct {
    Vec2 position;
    void (LittleStar::*act)();
} kStars[] = {{{24, 20}, &LittleStar::doAct1}, {{-32, 20}, &LittleStar::doAct1}, {{21, -20}, &LittleStar::doAct2}};
} // namespace SrcTextButtonEx

using namespace SrcTextButtonEx;

namespace {

constexpr float kStencilThreshold = 0.2f;
constexpr float kSweepSeconds = 1.2f;
constexpr float kHaloSeconds = 1;
constexpr float kSecondHaloDelay = 0.4f;
constexpr float kHaloFromScale = 0.82f;
constexpr float kHaloToScale = 1.2f;

/// Runs on the button rather than on the halo, so that one stop ends the whole cycle.
Action spread(Sprite* halo)
{
    // The halo is captured as a plain pointer, so it must live as long as the action; both belong
    // to the same button. Halfway, at t = 0.5, its scale is 1.01 and its opacity 127.
    return tween(kHaloSeconds, [halo](float t) {
        halo->setScale(std::lerp(kHaloFromScale, kHaloToScale, t));
        halo->setOpacity(uint8_t(255 * (1 - t)));
    });
}

} // namespace

TextButtonEx::TextButtonEx(const ButtonInfo3& info, std::string text, int fontSize, std::function<void()> callback)
    : TextButton(info, std::move(text), fontSize, std::move(callback))
{
    mGlow = addChild(new GlowBand(item(), kStencilThreshold), kGlowZ);
    for (Sprite*& halo : mHalos)
        halo = addChild(LoadSprite(spHalo), kHaloZ);
    // Needs the band and both halos to exist already.
    stopGlow();
}

void TextButtonEx::startGlow()
{
    const float width = item()->size().width;
    showGlowParts(true);
    // The button is centred on 0, so this is its left edge.
    mGlow->glow()->setX(-width / 2);
    // The second halo sets off 0.4 seconds after the first, so this last part takes 1.4 seconds
    // before the cycle begins again.
    run(forever(sequence(call([this] { addStars(); }), mGlow->sweep(-width / 2, width, kSweepSeconds),
                         spawn(spread(mHalos[0]), sequence(delay(kSecondHaloDelay), spread(mHalos[1]))))));
}

void TextButtonEx::stopGlow()
{
    showGlowParts(false);
    stopAllActions();
}

void TextButtonEx::addStars()
{
    for (const auto& star : kStars)
        std::invoke(star.act, addChild(new LittleStar(star.position), kStarZ));
}

void TextButtonEx::showGlowParts(bool shown)
{
    mGlow->setVisible(shown);
    for (Sprite* halo : mHalos) {
        halo->setVisible(shown);
        // Transparent even when shown: a halo must not be seen before its own spread raises the
        // opacity.
        halo->setOpacity(0);
    }
}
