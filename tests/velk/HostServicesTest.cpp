/*
 * Exercises the services that hold process-wide state, namely the log sink, the verbose flag and
 * the clock, and the parsing of settings. The log tests put back what they change, because later
 * tests run in the same process. A ManualClock takes over the time functions for as long as it
 * lives.
 */
#include "velk/Clock.h"
#include "velk/Exception.h"
#include "velk/Log.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>

#include <thread>

using namespace velk;
using namespace std::chrono_literals;
using namespace testing;

TEST(Log, ShowsVerboseLinesOnlyWhenAsked)
{
    internal::CaptureStderr();
    Log::Verbose("tag", "hidden");
    Log::Error("tag", "error %d", 1);
    Log::setVerbose(true);
    Log::Verbose("tag", "shown");
    Log::setVerbose(false);
    EXPECT_EQ(internal::GetCapturedStderr(), "E/tag: error 1\nV/tag: shown\n");
}

TEST(Log, HandsTheSinkOneLineAtATime)
{
    std::vector<std::string> lines;
    // The sink appends without a lock, so the test relies on the log calling it from one thread at
    // a time. It also receives verbose lines while verbose output is off.
    Log::setSink([&](Log::Priority, std::string_view, std::string_view line) { lines.emplace_back(line); });
    {
        std::jthread writers[4];
        for (std::jthread& writer : writers) {
            writer = std::jthread([] {
                for (int i = 0; i < 500; ++i)
                    Log::Verbose(kTraceTag, "line");
            });
        }
    }
    // The inner scope has joined the writers by now, so no thread can still be using `lines`.
    Log::setSink(nullptr);
    EXPECT_THAT(lines, AllOf(SizeIs(2000), Each("line")));
}

TEST(Exception, LogsWhereItWasMadeAndOwnsItsMessage)
{
    std::string logged;
    Log::setSink([&](Log::Priority, std::string_view tag, std::string_view line) {
        logged = std::string(tag) + ' ' + std::string(line);
    });
    // The next line must follow directly, since it works out this one's number as `__LINE__ - 1`.
    // The message comes from a temporary string and contains "%s", so it must be copied and never
    // used as a format.
    const Exception error(std::string("image_") + "100%s_of_a_long_name.png");
    const std::string line = std::to_string(__LINE__ - 1);
    Log::setSink(nullptr);

    EXPECT_STREQ(error.what(), "image_100%s_of_a_long_name.png");
    EXPECT_THAT(logged,
                AllOf(StartsWith("XKRD throw "), EndsWith("HostServicesTest.cpp " + line + ' ' + error.what())));
}

TEST(ManualClock, HoldsAllThreeTimesUntilItIsAdvanced)
{
    {
        ManualClock clock(1000);
        const auto steady = Clock::steady();
        const auto processor = Clock::processor();
        clock.advanceSeconds(2.5);
        EXPECT_EQ(Clock::wall(), 1002500ms);
        // Whole seconds are cut, not rounded: 1002.5 gives 1002.
        EXPECT_EQ(Clock::wallSeconds(), 1002);
        EXPECT_EQ(Clock::steady() - steady, 2500ms);
        EXPECT_EQ(Clock::processor() - processor, 2500ms);
        // Only one manual clock may exist at a time.
        EXPECT_THROW(ManualClock(), Exception);
    }
    EXPECT_GT(Clock::wallSeconds(), ManualClock::kDefaultStart);
}

TEST(Settings, ReadsWhatIsGivenAndKeepsTheRest)
{
    const Settings settings = Settings::parse(
        R"({"iosGateHost": "gate", "storedAccountsSeed": "0xFFFFFFFE", "saveCodeMultiplier": 7, "sdkKeys": {"uc": "k"}})");
    EXPECT_EQ(settings.iosGateHost, "gate");
    EXPECT_EQ(settings.storedAccountsSeed, 0xFFFFFFFEu);
    EXPECT_EQ(settings.saveCodeMultiplier, 7u);
    EXPECT_EQ(settings.messageBodySeed, 0x5A17C0DEu);
    EXPECT_EQ(settings.sdkKey("uc"), "k");
    EXPECT_EQ(settings.sdkKey("other"), "");
}

TEST(Settings, RefusesBadValuesInsteadOfGuessing)
{
    // Among these are a number one past 32 bits, a hex string with a stray letter, three seeds
    // where four are needed, and a fourth seed of 127, one below the 128 that the keystream test
    // installs.
    for (const char* json :
         {"", "[]", R"({"iosGateHost": 1})", R"({"messageBodySeed": -1})", R"({"messageBodySeed": "0x100000000"})",
          R"({"messageBodySeed": "0x12z"})", R"({"packagedDataSeeds": [200, 200, 200]})",
          R"({"packagedDataSeeds": [2, 8, 16, 127]})", R"({"sdkKeys": {"uc": 1}})"})
        EXPECT_THROW(Settings::parse(json), Exception) << json;
    EXPECT_THROW(Settings::load("/no/such/file"), Exception);
}
