/// The flip-books that a slot machine plays on its cells, by symbol: the turning strip, the landing, the line show and
/// the win, and the border of a winning cell. A board shares one set with its bonus game.
#pragma once

#include "GameSlots/SlotLook.h"
#include "engine/Sprite.h"

class SlotCards {
public:
    explicit SlotCards(const SlotCardFiles& files);

    /// The same strip for every symbol, each starting at a frame of its own.
    const engine::Animation& roll(int symbol) const { return mRoll.at(size_t(symbol)); }
    const engine::Animation& stop(int symbol) const { return mStop.at(size_t(symbol)); }
    const engine::Animation& glow(int symbol) const { return mGlow.at(size_t(symbol)); }
    const engine::Animation& act(int symbol) const { return mAct.at(size_t(symbol)); }
    const engine::Animation& border() const { return mBorder; }

    velk::engine2d_helper::SpriteInfo still(int symbol) const;
    velk::engine2d_helper::SpriteInfo grey(int symbol) const;

    /// The name of a symbol's picture of that kind: "stop_1.png" for the first symbol, "_0" for the wild.
    std::string fileOf(const char* kind, int symbol, const char* suffix = "") const;

private:
    using Set = std::array<engine::Animation, Slot::kSymbolCount>;

    SlotCardFiles mFiles;
    Set mRoll;
    Set mStop;
    Set mGlow;
    Set mAct;
    engine::Animation mBorder;
};

/// The thin names of the two machines' sets.
class SHCards : public SlotCards {
public:
    SHCards();
};

class YZMCards : public SlotCards {
public:
    YZMCards();
};
