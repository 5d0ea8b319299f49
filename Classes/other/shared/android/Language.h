/// The bridge's language setting, and literals that follow it.
#pragma once

#include <string>
#include <vector>

namespace Zorv {

enum class Lang { English = 0, Chinese = 1 };

Lang GetUsedLanguage();
Lang GetSystemLanguage();
void SetUsedLanguage(Lang language);

/// One text in several languages, in the order of `Lang`. A language that it lacks gets the first text.
class TextSrc {
public:
    /// The list ends at its first null pointer.
    TextSrc(const char* first, ...);

    const char* getText(Lang language) const;
    const char* getCurrentLangText() const { return getText(GetUsedLanguage()); }

    operator const char*() const { return getCurrentLangText(); }
    operator std::string() const { return getCurrentLangText(); }

private:
    std::vector<std::string> mTexts;
};

} // namespace Zorv
