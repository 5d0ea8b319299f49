/*
 * Feeds command lines to the debug console and checks its result code, the reply it leaves in the
 * text, and the effect on the game. The fixture supplies a running scene and a player for the
 * commands to act on. The last test does without the fixture and builds its own Java and screen.
 */
#include "Debuger.h"

#include "Config/LocalConfig.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameSlots/SHDataMng.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class Console : public SceneFixture {
protected:
    /// The result and the text that is left.
    static std::pair<int, std::string> run(std::string text)
    {
        // The call overwrites the text with its reply, so the text is read only afterwards.
        const int result = Debuger::Get()->runConmand(text);
        return {result, text};
    }
};

} // namespace

TEST_F(Console, AnswersWithAResultAndAReply)
{
    // -1 leaves the text as it was, -3 refuses the argument and empties it, and 0 accepts. Names
    // are matched by case, so ".LS" gets an empty reply where ".ls" gets the list. "100%s" must
    // come back unchanged, not be used as a format.
    const struct {
        const char* text;
        int result;
        const char* reply;
    } cases[] = {
        {"", -1, ""},
        {" .ls", -1, " .ls"},
        {".", 0, ""},
        {".LS", 0, ""},
        {".fps", -3, ""},
        {".name  ", -3, ""},
        {".name   100%s extra", 0, "set name 100%s"},
        {".forest234 3", 0, "test forest party special animation 3"},
        {".forest234 4", -3, ""},
        {".shbonus 27", 0, "sh bonus times 27"},
        {".shbonus 28", -3, ""},
        {".shbonus -1", -3, ""},
    };
    for (const auto& c : cases)
        EXPECT_THAT(run(c.text), Pair(c.result, c.reply)) << c.text;

    EXPECT_THAT(mSelf.getName(), EndsWith("100%s"));
    EXPECT_EQ(Debuger::Get()->mForestSpecial, 3);
    EXPECT_EQ(Debuger::Get()->mSHBonus, 27);
    EXPECT_THAT(run(".ls").second, AllOf(SizeIs(147), StartsWith(".show\n"), EndsWith(".fishfix N\n\n")));
}

TEST_F(Console, SetsTheFrameRateOnlyWithinItsRange)
{
    EXPECT_EQ(run(".fps 120").second, "set fps 120.0");
    // The reply repeats the number even when it is out of range; only the frame interval, still
    // 1/120, shows that 121 and 5 changed nothing.
    EXPECT_EQ(run(".fps 121").second, "set fps 121.0");
    run(".fps 5");
    EXPECT_FLOAT_EQ(mScreen.application().frameInterval(), 1.0f / 120);

    for (const bool shown : {true, false}) {
        run(".show");
        EXPECT_EQ(mScreen.application().areStatsShown(), shown);
    }
}

TEST_F(Console, AVipLevelOutOfRangeIsZeroAndTheScreenHearsOfIt)
{
    scene().replaceGame(new RecordingLayer(mEvents));
    for (const std::string bad : {"11", "-1", "word"}) {
        run(".vip 10");
        EXPECT_EQ(mSelf.vipLevel, 10);
        EXPECT_EQ(run(".vip " + bad).second, "set vip 0");
        EXPECT_EQ(mSelf.vipLevel, 0);
    }
    EXPECT_EQ(mEvents, Texts(6, "info"));
}

TEST_F(Console, QueuesJackpotsForTheRoomsFirstPlayerOrForOneself)
{
    SHDataMng& slot = *SHDataMng::Get();
    EXPECT_EQ(run(".shjp 1").second, "win jp");
    // While the room is empty a jackpot falls to the player's own uid; from here on .shjp picks 77
    // and .shjpmine still oneself.
    slot.addUser(77, 0);
    run(".shjp 2");
    EXPECT_EQ(run(".shjpmine 0").second, "win jp mine");
    EXPECT_EQ(run(".shjpmine 3").first, Debuger::kBadArgument);
    EXPECT_THAT(slot.jpWins,
                ElementsAre(FieldsAre(kSelfUid, 1, 9876554321), FieldsAre(77, 2, _), FieldsAre(kSelfUid, 0, _)));
}

TEST_F(Console, SetsTheFishingRoomsShootingValues)
{
    EXPECT_EQ(run(".fishbltmove 900.5").second, "set bullet move speed 900.50");
    EXPECT_EQ(run(".fishbltcount 12").second, "set bullet count 12");
    EXPECT_EQ(run(".fishshtdelay 0.35").second, "set shoot interval 0.35");
    EXPECT_FLOAT_EQ(FishGameUser::BaseBulletSpeed, 900.5f);
    EXPECT_EQ(FishGameUser::BaseBulletCount, 12);
    EXPECT_FLOAT_EQ(FishGameUser::BaseShootInterval, 0.35f);
}

TEST_F(Console, ARestartKeepsTheTestValues)
{
    run(".forest234 2");
    run(".exit");
    EXPECT_FALSE(mHub.connected);
    EXPECT_EQ(Debuger::Get()->mForestSpecial, 2);
}

TEST(DebugBuild, ShowsMissingKeysAndSaysThatItIsATestVersion)
{
    FakeJava java;
    Screen screen;
    EXPECT_EQ(TextMng::get("Absent"), "Absent**+**");
    LocalConfig::GetGateConfig();
    screen.step();
    EXPECT_THAT(java.alerts(), ElementsAre(Contains("C:0,Debug:1,Enc:1")));
}
