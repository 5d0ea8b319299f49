/*
 * Turns a JSON document into runs of text, handing defaults down: white and size 20 for the
 * document, the document's own values for its runs. `setData` adds to what is there, so a caller
 * who wants to replace the text calls `cleanText` first; `setString` does so itself.
 */
#include "Part/MyRichText.h"

#include "Config/Json.h"
#include "Part/Hex.h"
#include "Part/TextButton.h"

using namespace engine;

namespace {

constexpr int kDefaultFontSize = 20;

Color opaque(Color color)
{
    // Drops the alpha, so "FFD70080" gives the same colour as "FFD700FF".
    return {color.r, color.g, color.b};
}

Color parseColor(std::string_view text)
{
    return opaque(colorFromRgba(getHex(text)));
}

Color colorOf(const Json::Value& object, Color fallback)
{
    const Json::Value& color = Json::member(object, "c");
    // Only a string counts as a colour; a number or a missing member takes the fallback.
    return color.IsString() ? parseColor(color.GetString()) : fallback;
}

} // namespace

MyRichText::MyRichText() : mRuns(addChild(new RichText)) {}

void MyRichText::setData(std::string_view document)
{
    const rapidjson::Document root = Json::parseObject(document);
    const Color color = colorOf(root, kWhite);
    const int fontSize = Json::integer(root, "s", kDefaultFontSize);

    for (const Json::Value& part : Json::elements(Json::member(root, "d"))) {
        if (Json::member(part, "t").IsString())
            mRuns->append(Json::text(part, "t"), colorOf(part, color), float(Json::integer(part, "s", fontSize)));
    }
}

void MyRichText::setString(const std::string& text, Color color, float fontSize)
{
    cleanText();
    mRuns->append(text, opaque(color), fontSize);
}
