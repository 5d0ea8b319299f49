/*
 * Turns the gate's two documents into a ChatRules and holds chat lines against it. The rules are
 * loaded once by fromGate and then passed to both checks: admit decides from a player's own
 * history whether a line may go out, while filterChat rewrites a line and keeps no state.
 */
#include "server/hall/ChatRules.h"

#include "Protocol/PlayerText.h"
#include "server/gate/Documents.h"
#include "velk/UTF8Util.h"

#include <rapidjson/document.h>

#include <sstream>

namespace server {
namespace {

// Keeps the default when the entry is missing, is no integer or is not positive, so a 0 in the
// config cannot silence the chat.
void readLimit(const rapidjson::Value& limits, const char* name, int& limit)
{
    if (limits.HasMember(name) && limits[name].IsInt() && limits[name].GetInt() > 0)
        limit = limits[name].GetInt();
}

} // namespace

ChatRules ChatRules::fromGate(const std::filesystem::path& assetsFolder)
{
    ChatRules rules;
    std::istringstream words(readGateDocument(assetsFolder, "words.txt"));
    for (std::string word; std::getline(words, word);) {
        if (!word.empty())
            rules.bannedWords.add(velk::UTF8Util::GetShared().toUnicode(word));
    }

    rapidjson::Document config;
    config.Parse(readGateDocument(assetsFolder, "config.json").c_str());
    if (config.IsObject() && config.HasMember("chat_config") && config["chat_config"].IsObject()) {
        const rapidjson::Value& limits = config["chat_config"];
        readLimit(limits, "same_limit", rules.sameLimit);
        readLimit(limits, "same_limit_time", rules.sameLimitTime);
        readLimit(limits, "freq_limit", rules.freqLimit);
        readLimit(limits, "freq_limit_time", rules.freqLimitTime);
    }
    return rules;
}

bool ChatHistory::admit(const ChatRules& rules, const std::string& text, int64_t now)
{
    // Times are appended as lines are admitted, so the oldest are in front and the loop can stop
    // at the first recent one.
    while (!mTimes.empty() && now - mTimes.front() >= rules.freqLimitTime)
        mTimes.pop_front();
    if (int(mTimes.size()) >= rules.freqLimit)
        return false;

    // The time runs from the last admitted line, and a refused line changes nothing. With the
    // defaults, a sixth equal line is refused until 300 seconds after the fifth.
    const bool repeat = text == mLastText && now - mLastTime < rules.sameLimitTime;
    if (repeat && mRepeats >= rules.sameLimit)
        return false;
    mRepeats = repeat ? mRepeats + 1 : 1;
    mLastText = text;
    mLastTime = now;
    mTimes.push_back(now);
    return true;
}

std::string filterChat(const ChatRules& rules, const std::string& text)
{
    const velk::UTF8Util& utf8 = velk::UTF8Util::GetShared();
    // Counts code points, not bytes, and cuts before masking, so only what is sent gets searched.
    std::u32string line = PlayerText::cutToCharacters(utf8.toUnicode(text), ChatRules::kMaxCharacters);
    rules.bannedWords.mask(line);
    return utf8.fromUnicode(line);
}

} // namespace server
