/*
 * Plays a show of 3.5 seconds from parts that are all built at the start, but hidden, stopped or
 * at scale 0. Timers set in the constructor then bring on the title, its fading copy and the
 * score, shrink the parts and remove the layer. The steps depend on each other's times, so a
 * change to one delay or action length usually needs a change to its neighbours. They reach the
 * parts through plain pointers to children, which must stay attached until the end.
 */
#include "Part/BigWinLayer.h"

#include "Audio.h"
#include "Menu/DialogKit.h"
#include "Part/BigWinLazers.h"
#include "Part/GoldRain.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace Src {
constexpr Vec2 posTitle{667, 467};
/// By level.
const SpriteInfo spTitles[] = {
    {"image_game_bigwin_high_score.png", posTitle},
    {"image_game_bigwin_big_winner.png", posTitle},
    {"image_game_bigwin_super_winner.png", posTitle},
};
const SpriteInfo spHalo{"image_game_bigwin_halo.png", {667, 372}};
const SpriteInfo spRibbon{"image_game_bigwin_ribbon.png", {667, 321}};
const LabelAtlasInfo lbScore{"image_num_num_4.png", '0', 10, {667, 318}};
} // namespace Src

namespace {

// From back to front: the coins fall before everything else.
enum ZOrder { kBeamsZ = 1, kStarsZ, kHaloZ, kRibbonZ, kTitleZ, kTitleCopyZ, kScoreZ, kRainZ };

// Stopped at once, so that no star shows until a later step restarts it.
Particles* stoppedStars(const std::string& file)
{
    auto* stars = placed(new Particles(file), Src::posTitle);
    stars->stop();
    return stars;
}

Node* growingBeams()
{
    Node* beams = scaled(placed(new BigWinLazers, BasePoint::kMiddle), 0);
    beams->run(scaleTo(0.4f, 1));
    return beams;
}

} // namespace

BigWinLayer::BigWinLayer(int level, uint64_t score)
{
    buildLettering(level, score);
    buildLights();
    addChild(new GoldRain, kRainZ);
    // The id is kept so that onExitStarted can stop this sound if the layer goes early.
    mSoundId = Audio::getInstance()->play("sound_shark_bets.mp3");
    swallowTouches(this);

    scheduleOnce("ShowTitle", 0.3f, [this] { showTitle(); });
    scheduleOnce("ShowTitleCopy", 0.8f, [this] { showTitleCopy(); });
    scheduleOnce("ShowScore", 1.2f, [this] { showScore(); });
    scheduleOnce("OnClose", 3.2f, [this] { close(); });
    // Comes 0.3 seconds after close, just as long as the shrinking takes.
    scheduleOnce("OnDelete", 3.5f, [this] { removeFromParent(); });
}

void BigWinLayer::onExitStarted()
{
    Audio::getInstance()->stop(unsigned(mSoundId));
    MenuBase::onExitStarted();
}

void BigWinLayer::buildLettering(int level, uint64_t score)
{
    // A level out of range takes the nearest title: -1 the first, 5 the last.
    const SpriteInfo& title = Src::spTitles[std::clamp(level, 0, int(std::size(Src::spTitles)) - 1)];
    mScore = addChild(hidden(scaled(LoadLabel(Src::lbScore, velk::NumToString(score)), 2.2f)), kScoreZ);
    mTitle = addChild(hidden(scaled(LoadSprite(title), 2.3f)), kTitleZ);
    mTitleCopy = addChild(hidden(LoadSprite(title)), kTitleCopyZ);
    mRibbon = addChild(hidden(LoadSprite(Src::spRibbon)), kRibbonZ);
}

void BigWinLayer::buildLights()
{
    mClockwiseBeams = addChild(growingBeams(), kBeamsZ);
    mAnticlockwiseBeams = addChild(growingBeams(), kBeamsZ);
    mScoreStars = addChild(stoppedStars("bigwin_stars.plist"), kStarsZ);
    mTitleStars = addChild(stoppedStars("bigwin_stars2.plist"), kStarsZ);
    addChild(scaled(LoadSprite(Src::spHalo), 0), kHaloZ)->run(scaleTo(0.4f, 0.8f));
}

void BigWinLayer::showTitle()
{
    mClockwiseBeams->run(forever(rotateBy(1, 30)));
    mAnticlockwiseBeams->run(forever(rotateBy(1, -30)));

    mTitle->setVisible(true);
    mTitle->setOpacity(0);
    // The title swells a little from 2.3 while it fades in, then drops to its real size. Begun at
    // 0.3, it lands after 0.2 + 0.3 seconds, at 0.8, when showTitleCopy plays its sound.
    mTitle->run(sequence(spawn(fadeTo(0.2f, 255), scaleTo(0.2f, 2.4f)), scaleTo(0.3f, 1).eased(ease::exponentialIn())));
}

void BigWinLayer::showTitleCopy()
{
    Audio::getInstance()->play("sound_effect_duang1.mp3");
    mTitleStars->restart();
    mTitleCopy->setVisible(true);
    // The copy starts at the size of the landed title and spreads from it like an echo.
    mTitleCopy->run(spawn(scaleTo(0.3f, 3.1f), fadeTo(0.3f, 0)));
}

void BigWinLayer::showScore()
{
    mScoreStars->restart();
    mRibbon->setVisible(true);
    mScore->setVisible(true);
    // The score shrinks from 2.2 to 1.2, and the sound waits until it has landed.
    mScore->run(sequence(scaleTo(0.2f, 1.2f).eased(ease::exponentialIn()),
                         call([] { Audio::getInstance()->play("sound_effect_shoo.mp3"); })));
}

void BigWinLayer::close()
{
    // The halo, the stars and the coins are not shrunk; they go with the layer.
    for (Node* part : {mTitle, mClockwiseBeams, mAnticlockwiseBeams, mRibbon, mScore})
        part->run(scaleTo(0.3f, 0));
}
