/// The language of the captions that recipes give in several languages.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace painter {

class Value;

/// While it lives, a text written as a map from language to text (`{en: Again, zh: 再来}`) reads as the one in
/// `language`; outside, in the plain pictures' language. It notes whether the recipe read any such text, which makes
/// that recipe's picture one that is painted in every language. One to a thread at a time.
class CaptionLanguage {
public:
    explicit CaptionLanguage(std::string_view language);
    ~CaptionLanguage();
    CaptionLanguage(const CaptionLanguage&) = delete;
    CaptionLanguage& operator=(const CaptionLanguage&) = delete;

    /// Some text was given per language.
    bool wasRead() const { return mRead; }
    /// The lettering in Latin letters that was drawn without being given per language.
    const std::set<std::string>& plainLettering() const { return mPlainLettering; }

    /// The member of `captions`, a map from language to text, in the language of now.
    static std::string_view pick(const Value& captions);
    /// The text of `written`, noted as lettering that is drawn.
    static std::string lettering(const Value& written);

private:
    std::string_view mOuter;
    bool mRead = false;
    size_t mReads = 0;
    std::set<std::string> mPlainLettering;
};

} // namespace painter
