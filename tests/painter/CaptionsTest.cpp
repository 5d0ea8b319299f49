#include "PackagingFixture.h"

#include "package/Files.h"
#include "recipe/Value.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

using namespace painter;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

namespace {

class Captions : public PackagingFixture {
protected:
    Captions() : PackagingFixture(false) {}
};

} // namespace

TEST_F(Captions, APictureWithACaptionPerLanguageHasATwinInEachOtherLanguage)
{
    const fs::path made = area("a", "define: {word: {en: Spin, zh: 旋转}}\n"
                                    "res_cars:\n"
                                    "  a.png: {size: [60, 30], text: $word}\n"
                                    "  b.png: {size: [60, 30], text: 'Go $word'}\n"
                                    "  plain.png: {size: [60, 30], rect: '#ff0000'}\n");
    pack({made});

    for (const char* name : {"a.png", "b.png"}) {
        const std::string plain = mFolder.read("made/a/res_cars/" + std::string(name));
        const std::string chinese = mFolder.read("made/a/res_cars/zh/" + std::string(name));
        EXPECT_THAT(plain, testing::StartsWith("\x89PNG")) << name;
        EXPECT_NE(plain, chinese) << name;
    }
    EXPECT_FALSE(fs::exists(mFolder.path("made/a/res_cars/zh/plain.png")));
    // The twins lie on pages of their own, so that one language's screen never loads the other's pixels.
    EXPECT_THAT(mFolder.read("out/res_cars/zh/atlases"),
                MatchesRegex("a.png atlas-a-2.png .*\nb.png atlas-a-2.png .*\n"));
    EXPECT_THAT(mFolder.read("out/res_cars/atlases"), Not(HasSubstr("zh")));
    // A download brings the twins too.
    EXPECT_THAT(mFolder.read("out/res_cars/index"), HasSubstr("\nzh/atlases "));
    EXPECT_THAT(mFolder.read("made/a/untranslated"), IsEmpty());
}

TEST_F(Captions, LetteringThatIsNotGivenPerLanguageIsListed)
{
    area("a", "res_image:\n"
              "  a.png: {size: [90, 30], draw: [{text: {en: Spin, zh: 旋转}}, {text: Stop}, {text: 'x', size: 9}]}\n"
              "  b.png: {size: [60, 30], text: \"Two\\nlines\"}\n");
    EXPECT_EQ(mFolder.read("made/a/untranslated"), "res_image a.png Stop\nres_image b.png Two\\nlines\n");
}

TEST_F(Captions, ACaptionMapNeedsEveryLanguageAndNoOtherKey)
{
    EXPECT_THAT([&] { area("a", "res_image:\n  a.png: {size: 30, text: {en: Spin}}\n"); },
                ThrowsMessage<RecipeError>(HasSubstr("a.yaml:2: the caption has no 'zh'")));
    EXPECT_THAT([&] { area("a", "res_image:\n  a.png: {size: 30, text: {en: Spin, zh: 旋转, fr: Tourner}}\n"); },
                ThrowsMessage<RecipeError>(HasSubstr("'fr' is no caption language")));
}

TEST(EveryCaption, IsPaintedInEveryLanguage)
{
    // Words that read the same to every player: marks and names that are not translated.
    const std::regex kSameInEveryLanguage(R"((VIP( \d+)?|QQ|Facebook))");
    // The stores' splash pictures come one to a language, chosen by their names.
    const std::regex kOneLanguageOnly(R"(.*_en\.(png|jpg))");
    std::vector<std::string> untranslated;
    for (const auto& area : fs::directory_iterator(fs::path(paintedAreasFolder()) / "art")) {
        if (!fs::exists(area.path() / kUntranslated))
            continue;
        std::istringstream lines(readFile(area.path() / kUntranslated));
        for (std::string folder, name, text; lines >> folder >> name && std::getline(lines >> std::ws, text);)
            if (!std::regex_match(text, kSameInEveryLanguage) && !std::regex_match(name, kOneLanguageOnly))
                untranslated.push_back(area.path().filename().string() + ": " + name + ": " + text);
    }
    EXPECT_THAT(untranslated, IsEmpty()) << "give these captions per language: {en: ..., zh: ...}";
}
