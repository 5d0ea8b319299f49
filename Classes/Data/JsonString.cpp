/*
 * Appends the document piece by piece as formatted text, so it is complete JSON only after start()
 * and a push() with last set.
 */
#include "Data/JsonString.h"

#include "Config/Json.h"
#include "velk/Format.h"

std::string JsonString::escape(std::string_view text)
{
    if (text.empty())
        return {};
    const std::string quoted = Json::write(Json::Value(rapidjson::StringRef(text.data(), text.size())));
    // The writer puts its own quotes around the string; the formats in push() already have theirs.
    return quoted.substr(1, quoted.size() - 2);
}

void JsonString::start(const std::string& colour, int size)
{
    mDocument += velk::format(R"({"c":"%s","s":%d,"d":[)", colour.c_str(), size);
}

void JsonString::push(const std::string& colour, int size, const std::string& text, bool last)
{
    mDocument += velk::format(R"({"c":"%s","s":%d,"t":"%s"})", colour.c_str(), size, text.c_str());
    mDocument += last ? "]}" : ",";
}
