/*
 * Shows the loading screen of a fishing room, fetches the room's pictures in the background and
 * then replaces itself with the game. The constructor starts it all: a timer requests the images,
 * each answer moves the bar, and the last one leads to showRoom. nextStep is a second route that
 * runs a list of named steps, one per call, and ends in the same showRoom. Both routes share the
 * progress bar.
 */
#include "GameFish2/FishLoading.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "GameFish2/FishDraw.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishMain.h"
#include "GameScene.h"
#include "Lobby/GameEntryFish.h"
#include "Lobby/OnLobbyEnterRoom.h"
#include "MySrc.h"
#include "Part/WidgetKit.h"
#include "engine/Texture.h"

namespace SrcFishLoading {
// Positions in the 1334-wide design; the layer keeps them about the middle of a wider screen.
const LabelSystemInfo lbInfo{26, {255, 255, 255}, {666.46f, 40.09f}};
const SpriteInfo spProgressBG{"image_loading_progress_bar_bg.png", {667.5f, 103}};
const SpriteInfo spProgressLine{"image_loading_progress_bar.png", {295.5f, 103}, Anchor::kLeft};

/// Sorted by name: the coins, the blasts' rays, the dying and swimming fish, then the effects.
const char* const preloadImages[] = {
    "image_game_fish_coin_g.png",        "image_game_fish_coin_s.png",         "image_game_fish_dragon_blue.png",
    "image_game_fish_dragon_golden.png", "image_game_fish_dragon_yellow.png",  "image_game_fish_kind_dfish_0.png",
    "image_game_fish_kind_dfish_1.png",  "image_game_fish_kind_dfish_10.png",  "image_game_fish_kind_dfish_11.png",
    "image_game_fish_kind_dfish_12.png", "image_game_fish_kind_dfish_13.png",  "image_game_fish_kind_dfish_14.png",
    "image_game_fish_kind_dfish_15.png", "image_game_fish_kind_dfish_16.png",  "image_game_fish_kind_dfish_17.png",
    "image_game_fish_kind_dfish_19.png", "image_game_fish_kind_dfish_2.png",   "image_game_fish_kind_dfish_3.png",
    "image_game_fish_kind_dfish_4.png",  "image_game_fish_kind_dfish_5.png",   "image_game_fish_kind_dfish_6.png",
    "image_game_fish_kind_dfish_7.png",  "image_game_fish_kind_dfish_8.png",   "image_game_fish_kind_dfish_9.png",
    "image_game_fish_kind_fish_0.png",   "image_game_fish_kind_fish_1.png",    "image_game_fish_kind_fish_10.png",
    "image_game_fish_kind_fish_11.png",  "image_game_fish_kind_fish_12.png",   "image_game_fish_kind_fish_13.png",
    "image_game_fish_kind_fish_14.png",  "image_game_fish_kind_fish_15.png",   "image_game_fish_kind_fish_16.png",
    "image_game_fish_kind_fish_17.png",  "image_game_fish_kind_fish_18.png",   "image_game_fish_kind_fish_19.png",
    "image_game_fish_kind_fish_2.png",   "image_game_fish_kind_fish_20.png",   "image_game_fish_kind_fish_21.png",
    "image_game_fish_kind_fish_22.png",  "image_game_fish_kind_fish_23.png",   "image_game_fish_kind_fish_24.png",
    "image_game_fish_kind_fish_25.png",  "image_game_fish_kind_fish_26.png",   "image_game_fish_kind_fish_27.png",
    "image_game_fish_kind_fish_3.png",   "image_game_fish_kind_fish_4.png",    "image_game_fish_kind_fish_5.png",
    "image_game_fish_kind_fish_6.png",   "image_game_fish_kind_fish_7.png",    "image_game_fish_kind_fish_8.png",
    "image_game_fish_kind_fish_9.png",   "image_game_fish_lightning.png",      "image_game_fish_player_info.png",
    "image_game_fish_waiting.png",       "image_game_fish_wave.png",           "image_game_fish_win_boss_0.png",
    "image_game_fish_win_boss_1.png",    "image_game_fish_win_boss_light.png", "image_game_fish_win_f15.png",
    "image_game_fish_win_f16.png",       "image_game_fish_win_f17.png",        "image_game_fish_win_f18.png",
    "image_game_fish_win_f19.png",       "image_game_fish_win_flower.png",     "image_game_fish_win_halo.png",
    "image_game_fish_win_lazer.png",     "image_game_fish_win_r1.png",         "image_game_fish_win_r2.png",
    "image_game_fish_win_r3.png",        "image_game_fish_win_ribbon.png",     "image_game_fish_win_stars.png",
};
// Stops the build when an entry is lost or added without changing this number.
static_assert(std::size(preloadImages) == 72);

/// By room. The first room has two tunes, one chosen at random each time.
const char* const kRoomMusic[][2] = {
    {"sound_fish_bg1_1.mp3", "sound_fish_bg1_2.mp3"}, {"sound_fish_bg2.mp3", "sound_fish_bg2.mp3"},
    {"sound_fish_bg3.mp3", "sound_fish_bg3.mp3"},     {"sound_fish_bg4.mp3", "sound_fish_bg4.mp3"},
    {"sound_fish_bg5.mp3", "sound_fish_bg5.mp3"},
};

enum Z { kZBackground, kZLabel, kZBar };
constexpr float kStepHandOverDelay = 0.2f;
} // namespace SrcFishLoading

namespace {

/// A descriptor's position, kept about the middle of the screen.
Vec2 aboutMiddle(Vec2 position)
{
    // Turns a design position into an offset from the design's middle and applies it to the real
    // one. In the 1334-wide design the bar's left end at 295.5 lies 371.5 left of the middle, and
    // it keeps that distance on a wider screen.
    return ccex::P::middle(position - BasePoint::kMiddle);
}

} // namespace

// The order matters: the old music stops before the room's tune starts, and the bar exists before
// loading begins to move it.
FishLoading::FishLoading() : GameLayerBase("")
{
    Audio::getInstance()->stopAllEffects();
    Audio::getInstance()->stopMusic();
    playRoomMusic();
    buildScreen();
    _loadRes();
}

void FishLoading::playRoomMusic()
{
    // A negative index turns into a huge number here, so the one comparison below rejects both
    // ends and such a room stays without music.
    const size_t room = size_t(FishGameDataMng::Get()->getSceneIdx());
    // The random bit picks the column. Rooms after the first hold the same tune in both, so the
    // draw changes nothing there.
    if (room < std::size(SrcFishLoading::kRoomMusic))
        Audio::getInstance()->playMusic(SrcFishLoading::kRoomMusic[room][FishDraw::next() & 1]);
}

void FishLoading::buildScreen()
{
    using namespace SrcFishLoading;

    addChild(placed(LoadSprite(MySrc::SrcLobbyBG), ccex::P::middle()), kZBackground);
    addChild(placed(new GameEntryFish({}), ccex::P::middle()), kZBackground);
    addChild(placed(LoadSprite(spProgressBG), aboutMiddle(spProgressBG.position)), kZBackground);
    stepLabel = addChild(placed(LoadLabel(lbInfo, ""), aboutMiddle(lbInfo.position)), kZLabel);
    // Anchored at its left end, so the bar grows to the right as updateProgress widens the visible
    // part.
    loadBar = addChild(placed(LoadSprite(spProgressLine), aboutMiddle(spProgressLine.position)), kZBar);
    // Needs loadBar, and hides the full picture until the first image arrives.
    updateProgress(0);
}

void FishLoading::_loadRes()
{
    textures::removeUnused();
    // Even with a delay of 0 this runs from a timer, so the constructor is done before the first
    // request hands out a weak reference to the layer.
    scheduleOnce("add", 0, [this] {
        // Set before the first request, because onImageLoaded divides by it and compares with it.
        loadTotal = int(std::size(SrcFishLoading::preloadImages));
        for (const char* image : SrcFishLoading::preloadImages) {
            // Every answer counts, a failed one too: a missing picture is reported where it is used.
            textures::loadAsync(image, [self = WeakRef<FishLoading>(this)](TexturePtr) {
                // An answer may come after the layer is gone; the weak reference is then empty and
                // the answer is dropped.
                if (self)
                    self->onImageLoaded();
            });
        }
    });
}

// Counts answers in whatever order they come: 18 of 72 show a quarter of the bar. The count equals
// the total just once, at the last answer, so the room is opened a single time by this route.
void FishLoading::onImageLoaded()
{
    ++loadDone;
    updateProgress(float(loadDone) / float(loadTotal));
    if (loadDone == loadTotal)
        scheduleOnce("to", 0, [this] { showRoom(); });
}

// Cuts the bar rather than scaling it: half of a picture 800 wide shows its left 400. The width
// comes from the whole texture, not from the part now shown, so repeated calls do not shrink it
// further.
void FishLoading::updateProgress(float fraction)
{
    const Size picture = loadBar->frame().texture->size();
    loadBar->setTextureRect({0, 0, picture.width * fraction, picture.height});
}

// The step runs first; its name and progress appear afterwards. With four steps the bar reads 0,
// 0.25, 0.5 and 0.75, and the fifth call fills it and opens the room after a short wait. stepNames
// needs an entry for each step, and an empty list goes straight to the full bar.
void FishLoading::nextStep()
{
    if (stepIndex < steps.size()) {
        steps[stepIndex]();
        stepLabel->setText(stepNames[stepIndex]);
        updateProgress(float(stepIndex) / float(steps.size()));
        ++stepIndex;
        return;
    }
    updateProgress(1);
    scheduleOnce("REPLACE SCENE", SrcFishLoading::kStepHandOverDelay, [this] { showRoom(); });
}

void FishLoading::showRoom()
{
    // When no room layer is made, nothing is replaced and the loading screen stays. The room is
    // drawn with a perspective projection.
    if (GameLayerBase* main = MakeRoomLayer([] { return new FishMain; }))
        GameScene::Get()->replaceGame(main, Projection::Perspective);
}
