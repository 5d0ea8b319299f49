/*
 * Builds the cow machine from a table of lights, cards and frame sheets, and adds a particle node
 * for sparkles. The table parts exist from construction on; the sparkles are created at the first
 * beginAction() and then kept, restarted at each selection and stopped at each endAction(). This
 * machine plays no sound, so neither override touches the sound calls.
 */
#include "Lobby/GameEntryDouNiu.h"

#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryDouNiu {
constexpr const char* kMachine = "image_entry_nn_machine.png";
constexpr const char* kSparkles = "douniu_entry_light.plist";
constexpr Vec2 kSparklesAt{0, -128};

// Blinks down first: from its resting opacity 0 it stays dark for 0.25 s, then rises to 255 in the
// next 0.25 s. The side light uses the default order and rises at once, so the two pairs start out
// of step.
constexpr EntryPart kLowLight{.image = "image_entry_nn_light.png",
                              .motion = PartMotion::Blink,
                              .seconds = 0.25f,
                              .restOpacity = 0,
                              .blink = {0, 255},
                              .seconds2 = 0.25f};
constexpr EntryPart kSideLight{.image = "image_entry_nn_light2.png",
                               .motion = PartMotion::Blink,
                               .seconds = 0.5f,
                               .restOpacity = 0,
                               .seconds2 = 0.4f};

// The board rests lit, so that the machine looks the same before and after its first selection.
const EntryPart kParts[] = {
    {.image = "image_entry_nn_suits.png",
     .position = {0, -118},
     .motion = PartMotion::Frames,
     .columns = 4,
     .frameSeconds = 0.25f,
     .hiddenAtRest = true},
    repeatedAt(kLowLight, {-35, -103}, true),
    repeatedAt(kSideLight, {79, -9}, true),
    repeatedAt(kLowLight, {35, -103}, false),
    repeatedAt(kSideLight, {-82, -9}, false),
    {.image = "image_entry_nn_board.png",
     .position = {0, -28},
     .motion = PartMotion::Blink,
     .seconds = 0.15f,
     .blink = {0, 255},
     .seconds2 = 0.15f},
    {.image = "image_entry_nn_card.png",
     .position = {0, -28},
     .motion = PartMotion::Toggle,
     .seconds = 2,
     .scale = 0.55f},
    {.image = "image_entry_nn_cow.png",
     .position = {8, 52},
     .motion = PartMotion::Frames,
     .columns = 6,
     .frameSeconds = 1 / 11.0f,
     .pingPong = true},
    {.image = "image_entry_nn_name.png",
     .position = {0, 150},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.25f},
};
} // namespace SrcGameEntryDouNiu

using namespace SrcGameEntryDouNiu;

GameEntryDouNiu::GameEntryDouNiu(Callback onTap) : GameEntry(kGameCow)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
}

void GameEntryDouNiu::beginAction()
{
    startBody();
    mParts.start();
    if (!mSparkles) {
        mSparkles = body()->addChild(new Particles(kSparkles));
        mSparkles->setPosition(kSparklesAt);
        // Left stopped, as after an endAction(), so the restart below is the same for the first
        // selection and later ones.
        mSparkles->stop();
    }
    mSparkles->restart();
}

void GameEntryDouNiu::endAction()
{
    stopBody();
    mParts.stop();
    // Null when the machine has never been selected.
    if (mSparkles)
        mSparkles->stop();
}
