/// The latest lines of the two chat channels.
#pragma once

#include "Signal.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

struct ChatMsgItem {
    enum class Kind { Chat = 0, RedEnvelope = 1, Marquee = 2 };

    /// The plain text to show. A marquee line is stored as a rich-text document.
    std::string getMsgText() const;

    /// A player, or one of PlayerCache's pseudo-players.
    uint32_t sender = 0;
    /// When the line arrived, by the device's clock.
    int64_t time = 0;
    std::string text;
    Kind kind = Kind::Chat;
    /// A RedEnvelopeKind.
    int envelopeKind = 0;
    /// Needed to grab the envelope.
    int envelopeVipLevel = 0;
    /// A marquee line keeps its tag here.
    uint64_t envelopeId = 0;
};

/// One channel's lines, oldest first.
class ChatCache {
public:
    static constexpr size_t kCapacity = 64;

    void init() { mLines.clear(); }

    /// Appends an empty line for the caller to fill. A full cache drops its oldest.
    std::shared_ptr<ChatMsgItem> addNew();

    size_t size() const { return mLines.size(); }
    /// Both are empty when there is no such line.
    std::shared_ptr<ChatMsgItem> getNtf(size_t index) const;
    std::shared_ptr<ChatMsgItem> getNtfByEnvelopeId(uint64_t envelopeId) const;

private:
    std::deque<std::shared_ptr<ChatMsgItem>> mLines;
};

struct ChatMng {
    /// Indexes of `caches`. Marquee lines go to the world's.
    static constexpr int kWorld = 0;
    static constexpr int kLocal = 1;

    void init() { *this = {}; }

    /// The channel that the player reads and writes.
    int channel = kWorld;
    std::array<ChatCache, 2> caches;
    /// The cache of this index has a new line. Whoever adds it says so.
    Signal<int> changed;
};
