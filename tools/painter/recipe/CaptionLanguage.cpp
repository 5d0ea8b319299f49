#include "recipe/CaptionLanguage.h"

#include "recipe/Value.h"
#include "velk/CaptionLanguages.h"

#include <algorithm>
#include <cctype>

namespace painter {
namespace {

thread_local std::string_view tLanguage = velk::kPlainCaptions;
thread_local CaptionLanguage* tReader = nullptr;

} // namespace

CaptionLanguage::CaptionLanguage(std::string_view language) : mOuter(tLanguage)
{
    if (tReader)
        throw std::logic_error("caption languages do not nest");
    tLanguage = language;
    tReader = this;
}

CaptionLanguage::~CaptionLanguage()
{
    tLanguage = mOuter;
    tReader = nullptr;
}

std::string_view CaptionLanguage::pick(const Value& captions)
{
    for (const Value& key : captions.keys())
        if (!std::ranges::count(velk::kCaptionLanguages, key.source()))
            key.fail("'" + key.source() + "' is no caption language; a text is a map only to give it per language");
    // Every language is needed, so that a twin can never fall back to the plain caption unnoticed.
    for (const std::string_view language : velk::kCaptionLanguages)
        if (!captions[language])
            captions.fail("the caption has no '" + std::string(language) + "'");
    if (tReader) {
        tReader->mRead = true;
        ++tReader->mReads;
    }
    return tLanguage;
}

std::string CaptionLanguage::lettering(const Value& written)
{
    const size_t before = tReader ? tReader->mReads : 0;
    std::string text = written.text();
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // A single letter is a mark (a card's rank, a "x" of times) rather than a word.
    const auto word = std::ranges::adjacent_find(text, [&](char a, char b) { return isLetter(a) && isLetter(b); });
    if (tReader && tReader->mReads == before && word != text.end())
        tReader->mPlainLettering.insert(text);
    return text;
}

} // namespace painter
