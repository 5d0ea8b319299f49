/// Decides whether the player's own chat line may go out. Its memory outlasts a sign-in.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

class ChatLocalCache {
public:
    static constexpr size_t kMaxCharacters = 140;

    static ChatLocalCache* Get();

    /// At most `freqLimit` lines in `freqLimitTime` seconds, and `sameLimit` of one text that follow each other
    /// within `sameLimitTime` seconds.
    void setSendLimit(int freqLimit, int freqLimitTime, int sameLimit, int sameLimitTime);
    /// Takes the limits of the remote settings, where they give them.
    void applyRemoteLimit();

    /// Masks banned words in the text and cuts it to kMaxCharacters. A refusal also puts its reason in front.
    bool canSend(std::string& text);

private:
    struct MyMsgRecord {
        std::u32string text;
        int64_t time = 0;
        int count = 1;
    };

    /// The text key of the reason, or null when the line may go.
    const char* findRefusal(const std::u32string& line, int64_t now);
    void countHit(int64_t now);
    bool isBanned(int64_t now);
    bool isTooFast(const std::u32string& line, int64_t now);
    bool isRepeatedTooOften(const std::u32string& line, int64_t now);

    /// One for each distinct text, with its latest repeat.
    std::deque<MyMsgRecord> mSentTexts;
    /// One for each attempt, refused or not.
    std::deque<MyMsgRecord> mRecentSends;

    int mSameLimit = 5;
    int mFreqLimit = 8;
    int mSameLimitTime = 300;
    int mFreqLimitTime = 120;

    /// Lines with banned words, and lines refused as repeats.
    int mHitCount = 0;
    int64_t mHitTime = 0;
};
