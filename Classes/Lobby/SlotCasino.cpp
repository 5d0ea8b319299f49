/*
 * Lays out a slot machine's room list. The constructor builds the scene and the title; the reply
 * to the list request refills the rooms in the data hub and calls onLoadOK, which starts the music
 * and adds the cards. Room ids are fetched at that moment, through the function given to the
 * constructor, so they match the refilled rooms.
 */
#include "Lobby/SlotCasino.h"

#include "Audio.h"
#include "Lobby/DragonHeadItem.h"
#include "Lobby/OnLobbyEnterRoom.h"
#include "engine/Particles.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotCasino {
constexpr float kTitleScale = 1.2f;
constexpr float kTitleJump = 16;
constexpr float kTitleJumpSeconds = 0.5f;
constexpr int kTitleJumps = 2;

const char* const kLeaves = "leaf.plist";
const char* const kClouds = "cloud.plist";
const Vec2 kCloudsAt{1450, 592};
const char* const kSmog = "smog.plist";
const Vec2 kSmogAt{1450, 358};

const Vec2 kDragonHeadAt{70, 571};
/// Over the corner of the first card.
constexpr int kDragonHeadZ = 1;

/// A full row has five rooms, the special one included; fewer move right by half a step each.
constexpr int kFullRow = 5;
constexpr float kStep = 322;
constexpr float kRowY = 373;
} // namespace SrcSlotCasino

SlotCasino::SlotCasino(const SlotCasinoStyle& style, MakeEntry makeEntry,
                       std::function<const std::vector<int>()> roomIds)
    : mStyle(style), mMakeEntry(std::move(makeEntry)), mRoomIds(std::move(roomIds))
{
    buildScene();
}

void SlotCasino::buildScene()
{
    using namespace SrcSlotCasino;

    addChild(LoadSprite(mStyle.background));
    addChild(new Particles(kLeaves));
    addChild(new Particles(kClouds))->setPosition(kCloudsAt);
    addChild(new Particles(kSmog))->setPosition(kSmogAt);
    mTitle = addChild(LoadSprite(mStyle.title));
    mTitle->setScale(kTitleScale);
}

void SlotCasino::onLoadOK()
{
    using namespace SrcSlotCasino;

    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(mStyle.music);
    mTitle->run(forever(jumpBy(kTitleJumpSeconds, {}, kTitleJump, kTitleJumps)));
    if (mStyle.dragonHead)
        addChild(new DragonHeadItem(0), kDragonHeadZ)->setPosition(kDragonHeadAt);

    const std::vector<int> ids = mRoomIds();
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i < count; ++i) {
        // The skipped room still counts in i and count: i must stay the room's index in the data
        // hub, or a press on a later card would enter the wrong room.
        if (ids[size_t(i)] == kSpecialRoomId)
            continue;
        SlotCasinoItem* entry = addChild(mMakeEntry(i, [i, kind = mStyle.gameKind] { OnLobbyEnterRoom(i, kind); }));
        // With rowLeft 166, five rooms start at x 166 and three at 161 * 2 + 166 = 488, followed
        // by 810 and 1132. The skipped room keeps its step, so it leaves a gap unless it stands at
        // an end.
        const float x = kStep / 2 * float(kFullRow - count) + mStyle.rowLeft + kStep * float(i);
        entry->setPosition({x, kRowY});
        mEntries.push_back(entry);
    }
}
