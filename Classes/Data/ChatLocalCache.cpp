/*
 * Passes each line through canSend(): banned words are masked, the line is cut to length, and then
 * the ban, the pace and the repeats are checked in that order. Masked lines and refused repeats
 * add to one hit count, and too many hits refuse all lines for a time. Times are in seconds of the
 * device's clock.
 */
#include "Data/ChatLocalCache.h"

#include "Config/ChatFilter.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Protocol/PlayerText.h"
#include "velk/Clock.h"
#include "velk/PerRun.h"
#include "velk/UTF8Util.h"

#include <algorithm>

namespace {

constexpr int kHitsAllowed = 5;
constexpr int kBanSeconds = 600;
/// Each line sent this long after the last hit takes one hit back.
constexpr int kForgiveSeconds = 60;
/// Texts up to this length count as repeats only when they are equal.
constexpr size_t kShortTextLength = 5;

bool contains(const std::u32string& text, const std::u32string& part)
{
    return text.find(part) != std::u32string::npos;
}

bool areAlike(const std::u32string& a, const std::u32string& b)
{
    // A short word turns up inside many unrelated lines, so "hello" and "hello there" differ,
    // while "hello world" and "hello world!!" are alike.
    if (std::min(a.size(), b.size()) <= kShortTextLength)
        return a == b;
    return contains(a, b) || contains(b, a);
}

} // namespace

ChatLocalCache* ChatLocalCache::Get()
{
    static velk::RunSingleton<ChatLocalCache> instance;
    return instance.get();
}

void ChatLocalCache::setSendLimit(int freqLimit, int freqLimitTime, int sameLimit, int sameLimitTime)
{
    mFreqLimit = freqLimit;
    mFreqLimitTime = freqLimitTime;
    mSameLimit = sameLimit;
    mSameLimitTime = sameLimitTime;
}

void ChatLocalCache::applyRemoteLimit()
{
    if (const std::optional<ChatSendLimit>& limit = RemoteConfig::Get()->chat_config)
        setSendLimit(limit->freqLimit, limit->freqLimitTime, limit->sameLimit, limit->sameLimitTime);
}

bool ChatLocalCache::canSend(std::string& text)
{
    const int64_t now = velk::Clock::wallSeconds();
    const velk::UTF8Util& utf8 = velk::UTF8Util::GetShared();

    std::u32string line = utf8.toUnicode(text);
    // Filtering comes before the cut, so a banned word that the cut would split still counts as a
    // hit.
    if (ChatFilter::Get()->filtered(line))
        countHit(now);
    line = PlayerText::cutToCharacters(line, kMaxCharacters);
    text = utf8.fromUnicode(line);

    const char* refusal = findRefusal(line, now);
    if (refusal)
        text.insert(0, TextMng::get(refusal));
    return !refusal;
}

const char* ChatLocalCache::findRefusal(const std::u32string& line, int64_t now)
{
    // A banned line stops here, before either history records it. One sent too fast enters
    // mRecentSends but not mSentTexts.
    if (isBanned(now))
        return "BannedMSGTips";
    if (isTooFast(line, now))
        return "SendTooFastToRest";
    if (isRepeatedTooOften(line, now)) {
        countHit(now);
        return "RepeatMSGTips";
    }
    return nullptr;
}

void ChatLocalCache::countHit(int64_t now)
{
    ++mHitCount;
    mHitTime = now;
}

bool ChatLocalCache::isBanned(int64_t now)
{
    // The ban runs from the latest hit, and canSend() counts masked words first, so a masked line
    // during a ban starts the 600 seconds again. The sixth hit is the first that bans.
    if (mHitTime + kBanSeconds < now)
        mHitCount = 0;
    if (mHitCount > kHitsAllowed)
        return true;
    if (mHitTime + kForgiveSeconds < now && mHitCount > 0)
        --mHitCount;
    return false;
}

bool ChatLocalCache::isTooFast(const std::u32string& line, int64_t now)
{
    // Recorded before the count, so refused lines fill the window too: with 8 lines in 120
    // seconds, the ninth is refused.
    mRecentSends.push_back({line, now});
    while (!mRecentSends.empty() && mRecentSends.front().time + mFreqLimitTime < now)
        mRecentSends.pop_front();
    return std::ssize(mRecentSends) > mFreqLimit;
}

bool ChatLocalCache::isRepeatedTooOften(const std::u32string& line, int64_t now)
{
    const auto earlier =
        std::ranges::find_if(mSentTexts, [&](const MyMsgRecord& sent) { return areAlike(sent.text, line); });
    if (earlier == mSentTexts.end()) {
        mSentTexts.push_back({line, now});
        return false;
    }

    // Keeping the shorter text catches the same line with other padding around it.
    if (line.size() < earlier->text.size())
        earlier->text = line;
    // The count starts at 1, so with a limit of 5 the sixth close repeat is refused.
    if (earlier->time + mSameLimitTime >= now)
        ++earlier->count;
    earlier->time = now;
    return earlier->count > mSameLimit;
}
