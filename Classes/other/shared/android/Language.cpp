/*
 * Keeps one process-wide language, Chinese until it is set, and lets a TextSrc pick the text whose
 * position equals the language's number.
 */
#include "shared/android/Language.h"

#include <cstdarg>

namespace Zorv {
namespace {

Lang usedLanguage = Lang::Chinese;

} // namespace

Lang GetUsedLanguage()
{
    return usedLanguage;
}

Lang GetSystemLanguage()
{
    return usedLanguage;
}

void SetUsedLanguage(Lang language)
{
    usedLanguage = language;
}

TextSrc::TextSrc(const char* first, ...)
{
    va_list rest;
    va_start(rest, first);
    for (const char* text = first; text; text = va_arg(rest, const char*))
        mTexts.emplace_back(text);
    va_end(rest);
}

const char* TextSrc::getText(Lang language) const
{
    if (mTexts.empty())
        return "unkonw text";
    // With a single text and Lang::Chinese, index 1 is past the end, so text 0 is returned.
    const auto index = static_cast<size_t>(language);
    return mTexts[index < mTexts.size() ? index : 0].c_str();
}

} // namespace Zorv
