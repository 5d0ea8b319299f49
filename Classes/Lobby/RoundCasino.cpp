/*
 * Builds a room list in two stages. The constructor lays the backdrop and the title, which can
 * stand there while the request is out; once the reply has refilled the rooms in the data hub,
 * onLoadOK starts the music, adds the cards and sets their names pulsing. A card's press carries
 * its index and the game kind to OnLobbyEnterRoom. onLoadOK appends cards without removing earlier
 * ones, so it is meant to run once for a layer.
 */
#include "Lobby/RoundCasino.h"

#include "Audio.h"
#include "Lobby/OnLobbyEnterRoom.h"
#include "engine/Camera.h"
#include "engine/Particles.h"
#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcRoundCasino {
const char* const kStars = "casino_star.plist";
constexpr float kBoardDepth = -998;
constexpr float kTitleJumpSeconds = 0.5f;
constexpr int kTitleJumps = 2;

/// The cow game's cards stand at fixed steps.
constexpr float kFixedRowLeft = 200;
constexpr float kFixedRowStep = 310;

constexpr float kNameActSeconds = 0.4f;
constexpr float kNamePulse = 1.1f;
constexpr float kNamePulseSeconds = 0.2f;
constexpr float kNameRestSeconds = 1.2f;
} // namespace SrcRoundCasino

// The style is kept by reference, so it must outlive the layer; a constant at namespace scope
// does.
RoundCasino::RoundCasino(const RoundCasinoStyle& style, MakeEntry makeEntry, std::function<size_t()> roomCount)
    : mStyle(style), mMakeEntry(std::move(makeEntry)), mRoomCount(std::move(roomCount))
{
    buildBackground();
    mTitle = addChild(LoadSprite(mStyle.title));
    mTitle->setScale(mStyle.titleScale);
}

void RoundCasino::buildBackground()
{
    Sprite* background = LoadSprite(mStyle.background);
    if (!mStyle.backgroundOnBoard) {
        addChild(background);
        return;
    }
    Node* board = addChild(new Billboard);
    board->setDepth(SrcRoundCasino::kBoardDepth);
    board->addChild(background);
}

void RoundCasino::onLoadOK()
{
    using namespace SrcRoundCasino;

    playMusic();
    mTitle->run(forever(jumpBy(kTitleJumpSeconds, {}, mStyle.titleJump, kTitleJumps)));

    const int count = static_cast<int>(mRoomCount());
    for (int i = 0; i < count; ++i) {
        RoundCasinoItem* entry = addChild(mMakeEntry(i, [i, kind = mStyle.gameKind] { OnLobbyEnterRoom(i, kind); }));
        // The fixed row puts its cards at x 200, 510, 820 and so on, whatever their number; the
        // centred row needs the count.
        const float x = mStyle.centredRow ? LobbyCasinoItem::RowX(i, count) : kFixedRowLeft + kFixedRowStep * float(i);
        entry->setPosition({x, LobbyCasinoItem::kRowY});
        mEntries.push_back(entry);
    }
    if (mStyle.stars)
        addChild(new Particles(kStars));
    startNameAct();
}

void RoundCasino::playMusic()
{
    Audio* audio = Audio::getInstance();
    audio->stopMusic();
    if (mStyle.music.empty())
        return;
    // The modulo keeps the choice inside the list: two tracks give 0 or 1. An empty list has
    // returned above, so the division is never by zero.
    const size_t choice = mStyle.music.size() > 1 ? Zorv::GetRandom()->next() % mStyle.music.size() : 0;
    audio->playMusic(mStyle.music[choice]);
}

void RoundCasino::startNameAct()
{
    using namespace SrcRoundCasino;

    mNameActIndex = 0;
    // Each tick starts one name, 0.4 s after the one before. A pulse lasts 0.2 + 0.2 + 1.2 = 1.6
    // s, so with four cards the first name swells again just 0.4 s after the fourth, and the wave
    // goes round evenly.
    schedule("OnNameAct", kNameActSeconds, [this](float) {
        if (mNameActIndex < mEntries.size()) {
            Sprite* name = mEntries[mNameActIndex++]->nameSprite();
            name->run(forever(sequence(scaleTo(kNamePulseSeconds, kNamePulse), scaleTo(kNamePulseSeconds, 1),
                                       delay(kNameRestSeconds))));
            return;
        }
        // The tick after the last name, or the first tick of an empty list, stops the timer; the
        // pulses already started go on by themselves.
        cancelTimer("OnNameAct");
        mNameActIndex = 0;
    });
}
