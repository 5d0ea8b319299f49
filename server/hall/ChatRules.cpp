#include "server/hall/ChatRules.h"

#include "Protocol/PlayerText.h"
#include "server/gate/Documents.h"
#include "velk/UTF8Util.h"

#include <rapidjson/document.h>

#include <sstream>

namespace server {
namespace {

char lower(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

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
        std::ranges::transform(word, word.begin(), lower);
        if (!word.empty())
            rules.bannedWords.push_back(word);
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
    while (!mTimes.empty() && now - mTimes.front() >= rules.freqLimitTime)
        mTimes.pop_front();
    if (int(mTimes.size()) >= rules.freqLimit)
        return false;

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
    std::u32string line = PlayerText::cutToCharacters(utf8.toUnicode(text), ChatRules::kMaxCharacters);

    std::u32string folded = line;
    std::ranges::transform(folded, folded.begin(), [](char32_t c) { return c < 0x80 ? char32_t(lower(char(c))) : c; });
    for (const std::string& word : rules.bannedWords) {
        const std::u32string banned = utf8.toUnicode(word);
        for (size_t at = folded.find(banned); at != std::u32string::npos;
             at = folded.find(banned, at + banned.size())) {
            std::fill_n(line.begin() + ptrdiff_t(at), banned.size(), U'*');
            std::fill_n(folded.begin() + ptrdiff_t(at), banned.size(), U'*');
        }
    }
    return utf8.fromUnicode(line);
}

} // namespace server
