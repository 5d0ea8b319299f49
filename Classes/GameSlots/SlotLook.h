/// All in which the boards of the two slot machines differ: their pictures, places, sounds and rules. Each board's
/// file holds one of these tables, and the one spin machine, `SlotBoard`, plays any of them.
#pragma once

#include "Reply.h"
#include "Rules/SlotBoard.h"
#include "velk_engine2dx/Descriptors.h"

#include <memory>
#include <span>

class SlotBet;
class SlotCards;
class SlotData;
class SlotLines;
struct SlotSpinBody;

/// What the card set is cut from: one file of each kind for each symbol, numbered `(symbol + 1) % 9`.
struct SlotCardFiles {
    /// "image_game_shuihu_card_" or "yzm_card_".
    const char* prefix;
    /// The still picture is this window of the stop sheet.
    engine::Rect still;
};

struct SlotButtons {
    velk::engine2d_helper::ButtonInfo3 start, stop, collect, autoPlay, autoFast, autoCancel, fullWin, help, lines;
};

struct SlotSounds {
    const char* button;
    const char* buy;
    const char* start;
    const char* stop;
    /// For a line of three, four and five.
    std::array<const char*, 3> lineShows;
    const char* scoring;
    const char* bigScoring;
    const char* bet;
    const char* betMax;
    const char* bonusMusic;
};

/// A figure beside the reels: busy while they turn, at rest otherwise.
struct SlotFigure {
    /// With no image of its own, the figure rests on the busy loop's first frame.
    velk::engine2d_helper::AnimationInfo rest;
    velk::engine2d_helper::AnimationInfo busy;
    engine::Vec2 position;
    engine::Vec2 anchor = velk::engine2d_helper::Anchor::kMiddle;
};

/// A picture behind or around the reels. It may be stretched to a height.
struct SlotDecor {
    velk::engine2d_helper::SpriteInfo sprite;
    int z = 1;
    float scale = 1;
    float stretchToHeight = 0;
};

/// A pay line's picture and the numbered tags at its two ends.
struct SlotLineLook {
    velk::engine2d_helper::SpriteInfo line;
    float rotation;
    engine::Vec2 firstTag;
    engine::Vec2 secondTag;
    /// The line's number, cut from the tag sheet.
    engine::Rect tag;
};

struct SlotLinesLook {
    std::string tagSheet;
    /// Shown always.
    std::span<const velk::engine2d_helper::SpriteInfo> frames;
    std::span<const SlotLineLook> lines;
    int tagZ = 0;
};

/// The grid: cell i lies in column i / 3 and row i % 3, counted from the top.
struct SlotGridLook {
    int columns;
    /// The centre of the bottom cell of the left column, and the steps to the next column and the next row up.
    engine::Vec2 bottomLeftCell;
    engine::Vec2 step;
    /// Where a tap stops each column; the first that holds the point counts.
    std::span<const engine::Rect> columnAreas;
    velk::engine2d_helper::AnimationInfo border;
    int cellCount() const { return columns * Slot::kRowCount; }
};

/// The act sounds of a winning show, for the highest symbol shown below the wild and a random draw.
using SlotActSounds = std::vector<std::string> (*)(int topSymbol, uint32_t draw);

/// What a board does that depends on its machine.
struct SlotRules {
    SlotData& (*model)();
    /// Evaluates the server's word, stores it in the model, and returns the board's cells and result.
    Slot::WinResult (*takeResult)(uint64_t word, int64_t bet, std::vector<uint8_t>& cells);
    /// Sends the spin; the handler hears the answer, or null for one that does not parse.
    /// Values the bonus rounds of the spin that `takeResult` took.
    void (*takeBonus)(const std::vector<uint32_t>& words);
    bool (*sendSpin)(engine::Node* owner, int betIndex, std::function<void(const SlotSpinBody*)> onAnswer);
    void (*openHelp)();
    /// Told whether the board is the special room's.
    void (*openFullWin)(bool lastJP);
    /// The lines, over which the bet is split evenly.
    const Slot::PayRules* pays;
    SlotActSounds actSounds;
    /// The debug console's switch that sends the next win on to the bonus game.
    int& (*debugBonus)();
    /// Which title sheet the full-board overlay shows.
    int fullWinSet;
    /// Asks the server whether the player's spin in the special room has been played; none without such a room.
    void (*askSpecialPlayed)(engine::Node* owner, std::function<void(bool played)> onAnswer) = nullptr;
};

struct SlotLook {
    SlotRules rules;
    SlotGridLook grid;
    std::shared_ptr<SlotCards> (*makeCards)();
    /// The machine's own bet rocker and pay lines, drawn from `betLooks` and `lines`.
    SlotBet* (*makeBet)(std::function<void()> onMinus, std::function<void()> onPlus);
    SlotLines* (*makeLines)();
    SlotButtons buttons;
    /// Normal, minus pressed, plus pressed, disabled.
    std::array<velk::engine2d_helper::SpriteInfo, 4> betLooks;
    SlotSounds sounds;
    std::span<const SlotDecor> decor;
    std::span<const SlotFigure> figures;
    SlotLinesLook lines;
    const struct SlotShowLook* show;
    /// The strip of the meters, and where they stand: score, line count, line bet, total bet, win.
    velk::engine2d_helper::LabelAtlasInfo meter;
    std::array<engine::Vec2, 5> meters;
};
