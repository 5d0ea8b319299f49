/// The table of every text that the player sees, by key, in the build's language.
#pragma once

#include "Config/TextFormat.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Resolves the table's escapes: \C is a comma, \N a line feed, \Q a double quote and \\ a backslash.
void fixEndL(std::string& text);

class TextMng {
public:
    static constexpr int kChinese = 0;
    static constexpr int kEnglish = 1;

    static TextMng* getShared();

    /// Adds the lines "key,text,text..." of a table file. A key that is present keeps its texts.
    void init(std::string_view data);

    /// The language that pictures with captions are painted in for this column, by its name among
    /// `velk::kCaptionLanguages`; empty for the plain pictures' language.
    static std::string_view captionLanguage(int column);

    void setLangIndex(int index) { mLangIndex = index; }
    int getLangIndex() const { return mLangIndex; }

    /// "..." for a missing text; debug builds show the key.
    static std::string get(std::string_view key);

    /// The key's text with its conversions filled in. Any number or string will do for any conversion.
    template <typename... Arguments>
    static std::string getFmt(std::string_view key, const Arguments&... arguments)
    {
        return formatText(get(key), {TextArgument(arguments)...});
    }

    /// For a format written in the code. Text from outside goes through "%s".
    [[gnu::format(printf, 1, 2)]] static std::string Format(const char* format, ...);

    /// The text as it stands in the table, or null. A miss is not reported.
    const std::string* find(std::string_view key) const;

    /// Lets a host hear of every text that was asked for and is missing.
    void setMissingKeyObserver(std::function<void(std::string_view key)> observer);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> mTable;
    int mLangIndex = kChinese;
    std::function<void(std::string_view)> mMissingKeyObserver;
};
