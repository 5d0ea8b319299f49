/// The table-built parts of a lobby machine: sprites and frame sheets that lie still at rest and move, each its own
/// way, while the machine is selected.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/Descriptors.h"

#include <span>
#include <vector>

/// How a part moves while its machine is selected.
enum class PartMotion {
    Still,
    /// Its sheet's frames, over and over.
    Frames,
    /// Its sheet's frames, then a pause, in cycles of `seconds`.
    FramesInCycle,
    /// Its sheet's frames forward and backward, then a pause, in cycles of `seconds`.
    FramesBackAndForth,
    /// Fades to `blink[0]` over `seconds`, then to `blink[1]` over `seconds2`.
    Blink,
    /// Breathes in and out in `seconds`.
    Breath,
    /// Swings on its anchor to one side and the other.
    Swing,
    /// Appears and vanishes every `seconds`.
    Toggle,
};

/// Where a part is added. Parts under the machine are built before it.
enum class PartLayer { UnderMachine, OverMachine, OnEntry };

struct EntryPart {
    const char* image;
    engine::Vec2 position;
    PartMotion motion = PartMotion::Still;
    float seconds = 0;
    /// A frame sheet: columns and rows, seconds a frame, and whether it plays forth and back. 1 x 1 is a picture.
    size_t columns = 1;
    size_t rows = 1;
    float frameSeconds = 0;
    bool pingPong = false;
    engine::Vec2 anchor = velk::engine2d_helper::Anchor::kMiddle;
    bool mirrored = false;
    PartLayer layer = PartLayer::OverMachine;
    /// The opacity it rests at, and the opacity of the blink's two ends.
    uint8_t restOpacity = 255;
    uint8_t blink[2] = {255, 0};
    float seconds2 = 0;
    bool hiddenAtRest = false;
    /// A sheet that stops on whatever frame it shows, rather than going back to its first.
    bool keepsFrame = false;
    float scale = 1;
};

/// A part that a table shows in several places, this one at `position`, perhaps mirrored.
constexpr EntryPart repeatedAt(EntryPart part, engine::Vec2 position, bool mirrored)
{
    part.position = position;
    part.mirrored = mirrored;
    return part;
}

class GameEntryParts {
public:
    /// Builds the table's parts of that layer, in table order.
    void build(std::span<const EntryPart> table, PartLayer layer, engine::Node* body, engine::Node* entry);

    void start();
    void stop();

    /// The sprite built from that row of the table; null for a row of another table.
    engine::Sprite* sprite(const EntryPart& row) const;

private:
    struct Part {
        const EntryPart* info;
        engine::Sprite* sprite;
        engine::Animation animation;
    };

    static engine::Action motionOf(const Part& part);
    static void rest(const Part& part);

    std::vector<Part> mParts;
};
