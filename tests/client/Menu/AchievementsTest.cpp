#include "Config/TextMng.h"
#include "Games.h"
#include "Menu/AchieveListItem.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

TEST(AchievementDescription, OnlyItsOneTargetIsFilledInAndTheRestStaysAsWritten)
{
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"Play %d rounds", "Play 25 rounds"},
        {"%d", "25"},
        {"Win 100% of %d games", "Win 100% of 25 games"},
        {"Reach %s and %n with %d and %d", "Reach %s and %n with 25 and %d"},
        {"No target here", "No target here"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeTarget(c.pattern, 25), c.text) << c.pattern;
}

TEST(AchievementTabs, AreNamedAsTheLobbyNamesTheirGamesInEitherLanguage)
{
    const auto read = [](const std::string& path) {
        std::stringstream bytes;
        bytes << std::ifstream(path).rdbuf();
        return bytes.str();
    };
    TextMng* texts = TextMng::getShared();
    texts->init(read(packagedAssetsFolder() + "/text/text.csv"));
    rapidjson::Document groups;
    groups.Parse(read(sourceFolder() + "/assets/gate/achievements.json").c_str());
    ASSERT_TRUE(groups.IsArray());
    // Group 0 is the hall's own; group g + 1 holds those of game kind g.
    for (const auto& group : groups.GetArray()) {
        const Games::Row* game = Games::find(group["id"].GetInt() - 1);
        if (!game)
            continue;
        for (const auto& [language, name] : {std::pair{TextMng::kEnglish, "en"}, {TextMng::kChinese, "zh"}}) {
            texts->setLangIndex(language);
            EXPECT_EQ(group["catalog"][name].GetString(), TextMng::get(game->titleKey)) << game->prefix;
        }
    }
    texts->setLangIndex(TextMng::kEnglish);
}
