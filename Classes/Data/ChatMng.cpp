/*
 * Stores chat lines as shared objects, so a line that a caller holds outlives its removal from the
 * cache.
 */
#include "Data/ChatMng.h"

#include "Config/Json.h"
#include "Data/Lookup.h"

std::string ChatMsgItem::getMsgText() const
{
    if (kind != Kind::Marquee)
        return text;

    rapidjson::Document document;
    // The iterative parser keeps deep nesting off the call stack. {"d":[{"t":"a"},{"t":"b"}]}
    // gives "ab".
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (document.HasParseError() || !document.IsObject())
        return text;

    std::string plain;
    for (const Json::Value& run : Json::elements(Json::member(document, "d")))
        plain += Json::text(run, "t");
    return plain;
}

// Once the cache is full, each call moves the remaining lines down by one index.
std::shared_ptr<ChatMsgItem> ChatCache::addNew()
{
    if (mLines.size() == kCapacity)
        mLines.pop_front();
    return mLines.emplace_back(std::make_shared<ChatMsgItem>());
}

std::shared_ptr<ChatMsgItem> ChatCache::getNtf(size_t index) const
{
    return index < mLines.size() ? mLines[index] : nullptr;
}

std::shared_ptr<ChatMsgItem> ChatCache::getNtfByEnvelopeId(uint64_t envelopeId) const
{
    const auto* line = findFirst(mLines, envelopeId, &ChatMsgItem::envelopeId);
    return line ? *line : nullptr;
}
