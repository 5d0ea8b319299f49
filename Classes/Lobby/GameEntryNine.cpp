/*
 * Animates the nine-lights machine, whose name is four separate letter nodes beside the usual part
 * table. A repeating timer starts the letters one by one after selection and cancels itself when
 * all run; endAction() cancels it too and returns every letter to rest.
 */
#include "Lobby/GameEntryNine.h"

#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryNine {
constexpr const char* kMachine = "image_entry_nine_machine.png";
constexpr const char* kSound = "sound_nine_lights_entry.mp3";

const EntryPart kParts[] = {
    {.image = "image_entry_nine_bt.png",
     .position = {0, -21},
     .motion = PartMotion::Frames,
     .rows = 2,
     .frameSeconds = 0.25f},
    {.image = "image_entry_nine_ele.png",
     .position = {12, 54},
     .motion = PartMotion::Frames,
     .columns = 6,
     .frameSeconds = 1 / 14.0f,
     .pingPong = true},
    {.image = "image_entry_nine_bottom.png",
     .position = {0, -132},
     .motion = PartMotion::Frames,
     .columns = 2,
     .frameSeconds = 0.25f,
     .hiddenAtRest = true},
};

constexpr Vec2 kLetterPositions[GameEntryNineName::kLetters] = {{-84, 140}, {-28, 140}, {29, 140}, {86, 140}};
/// The letters start one after another, and so hop out of step.
constexpr float kLetterStagger = 0.15f;
constexpr const char* kJump = "OnJump";
} // namespace SrcGameEntryNine

using namespace SrcGameEntryNine;

GameEntryNine::GameEntryNine(Callback onTap) : GameEntry(kGameNineLights)
{
    buildMachine(kMachine, std::move(onTap), mParts, kParts);
    for (int i = 0; i < GameEntryNineName::kLetters; ++i) {
        mLetters[i] = body()->addChild(new GameEntryNineName(i));
        mLetters[i]->setPosition(kLetterPositions[i]);
    }
}

void GameEntryNine::beginAction()
{
    startBody();
    mParts.start();
    // The count goes back to 0 before the timer starts. Calls 1 to 4 start letters 0 to 3, and
    // call 5 finds the count at 4 and cancels the timer.
    mLettersStarted = 0;
    schedule(kJump, kLetterStagger, [this](float) { startNextLetter(); });
    playSound(kSound);
}

void GameEntryNine::endAction()
{
    stopSound();
    stopBody();
    mParts.stop();
    // A quick deselection can come before the fourth letter has started; without this the timer
    // would set letters hopping on a resting machine.
    cancelTimer(kJump);
    for (GameEntryNineName* letter : mLetters)
        letter->stopAct();
}

void GameEntryNine::startNextLetter()
{
    if (mLettersStarted >= GameEntryNineName::kLetters) {
        cancelTimer(kJump);
        return;
    }
    mLetters[mLettersStarted++]->startAct();
}
