/*
 * Turns rows of a part table into sprites and switches them between rest and motion. build()
 * handles one layer at a time and appends to mParts, start() runs the action that motionOf() makes
 * from the row, and stop() ends it and calls rest(). build() uses rest() as well, so apart from
 * sheets that keep their frame, a part has the same resting state before its first selection as
 * after one.
 */
#include "Lobby/GameEntryParts.h"

#include "Part/SimpleAction.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kSwingAngle = 8;
constexpr float kSwingOut = 0.4f;
constexpr float kSwingBack = 0.8f;

bool isSheet(const EntryPart& info)
{
    return info.columns * info.rows > 1;
}

AnimationInfo sheetOf(const EntryPart& info)
{
    return {info.image, info.columns, info.rows, info.frameSeconds, info.pingPong};
}

/// What is left of a cycle after `busy` seconds.
float pauseAfter(float cycle, float busy)
{
    // Never negative: a sheet that runs longer than its cycle repeats without a pause.
    return std::max(0.0f, cycle - busy);
}

} // namespace

void GameEntryParts::build(std::span<const EntryPart> table, PartLayer layer, Node* body, Node* entry)
{
    for (const EntryPart& info : table) {
        if (info.layer != layer)
            continue;
        // Keeps the address of the row, not a copy, so the table must outlive these parts.
        // sprite() looks a row up by that same address and does not find a copy of it.
        Part part{&info, nullptr, {}};
        if (isSheet(info)) {
            part.sprite = LoadSprite(sheetOf(info));
            part.animation = LoadAnimation(sheetOf(info));
        } else {
            part.sprite = LoadSprite(SpriteInfo{info.image});
        }
        part.sprite->setAnchor(info.anchor);
        part.sprite->setPosition(info.position);
        part.sprite->setFlippedX(info.mirrored);
        part.sprite->setScale(info.scale);
        (layer == PartLayer::OnEntry ? entry : body)->addChild(part.sprite);
        rest(part);
        mParts.push_back(std::move(part));
    }
}

void GameEntryParts::start()
{
    // Does not end actions that are still running, so a stop() belongs between two starts.
    for (const Part& part : mParts) {
        if (part.info->motion == PartMotion::Still)
            continue;
        part.sprite->setVisible(true);
        part.sprite->run(motionOf(part));
    }
}

void GameEntryParts::stop()
{
    for (const Part& part : mParts) {
        part.sprite->stopAllActions();
        rest(part);
    }
}

Sprite* GameEntryParts::sprite(const EntryPart& row) const
{
    const auto part = std::ranges::find(mParts, &row, &Part::info);
    return part == mParts.end() ? nullptr : part->sprite;
}

Action GameEntryParts::motionOf(const Part& part)
{
    const EntryPart& info = *part.info;
    const float frames = part.animation.duration();
    switch (info.motion) {
    case PartMotion::Frames: return forever(animate(part.animation));
    case PartMotion::FramesInCycle:
        return forever(sequence(animate(part.animation), delay(pauseAfter(info.seconds, frames))));
    case PartMotion::FramesBackAndForth:
        return forever(sequence(animate(part.animation), animate(part.animation.reversed()),
                                delay(pauseAfter(info.seconds, 2 * frames))));
    case PartMotion::Blink:
        return forever(sequence(fadeTo(info.seconds, info.blink[0]), fadeTo(info.seconds2, info.blink[1])));
    case PartMotion::Breath: return SimpleAction::BreathForever(info.seconds);
    case PartMotion::Swing:
        return forever(sequence(rotateTo(kSwingOut, kSwingAngle), rotateTo(kSwingBack, -kSwingAngle)));
    case PartMotion::Toggle: return forever(sequence(delay(info.seconds), toggleVisibility()));
    case PartMotion::Still: break;
    }
    // Reached for Still, which start() skips; it gives the function a result on this path.
    return delay(0);
}

void GameEntryParts::rest(const Part& part)
{
    // Sets back what an action may have left half done. Scale, position and mirroring come from
    // build() and are not set again here.
    const EntryPart& info = *part.info;
    if (isSheet(info) && !info.keepsFrame)
        ResetSprite(part.sprite, sheetOf(info));
    part.sprite->setOpacity(info.restOpacity);
    part.sprite->setRotation(0);
    part.sprite->setVisible(!info.hiddenAtRest);
}
