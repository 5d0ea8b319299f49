/// What the server holds chat lines to: the gate's word list and its repeat limits, which the clients also apply.
#pragma once

#include "Protocol/BannedWords.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace server {

struct ChatRules {
    /// Longer lines are cut, in characters.
    static constexpr size_t kMaxCharacters = 140;

    /// Reads the gate's word list and its "chat_config"; limits that it does not give keep these.
    static ChatRules fromGate(const std::filesystem::path& assetsFolder);

    PlayerText::BannedWords bannedWords;
    /// At most `sameLimit` lines of one text that follow each other within `sameLimitTime` seconds.
    int sameLimit = 5;
    int sameLimitTime = 300;
    /// At most `freqLimit` lines in `freqLimitTime` seconds.
    int freqLimit = 8;
    int freqLimitTime = 120;
};

/// A player's latest lines, held to the rules.
class ChatHistory {
public:
    /// Whether the line may go out now; one that may is counted.
    bool admit(const ChatRules& rules, const std::string& text, int64_t now);

private:
    std::deque<int64_t> mTimes;
    std::string mLastText;
    int mRepeats = 0;
    int64_t mLastTime = 0;
};

/// Cuts the line to its first characters and masks the banned words in it with stars, as a reader reads them
/// (PlayerText::findWord).
std::string filterChat(const ChatRules& rules, const std::string& text);

} // namespace server
