/*
 * Checks how init.json becomes the global start-up settings and how these pick the gate address
 * that is fetched. start() writes the file into a temporary assets folder and has Locz read it;
 * LocalConfig then builds addresses from the Locz singleton and fetches them through the fake Java
 * side. The last two tests work without that fixture, on the address list and on a save record.
 */
#include "Config/LocalConfig.h"

#include "Config/Channel.h"
#include "Config/LocalSave.h"
#include "Config/Locz.h"
#include "shared/android/SaveRecord.h"
#include "support/DocumentFolder.h"
#include "support/FakeJava.h"
#include "support/NextFrame.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class StartUp : public Test {
protected:
    StartUp() { engine::files::setAssetsFolder(assets.path()); }

    void start(std::string_view initJson)
    {
        assets.write("init.json", initJson);
        Locz::Get()->init();
    }

    TempFolder assets;
    FakeJava java;
};

class BadStartUpFile : public StartUp, public WithParamInterface<const char*> {};

} // namespace

TEST_F(StartUp, ThePackageAndServerKindMakeTheGateAddress)
{
    velk::Settings::install({.iosGateHost = "ios", .androidGateHost = "android", .overseasGateHost = "overseas"});
    start(R"({"package": "android.vivo", "extra": 1, "server": 1, "config": "cfg", "remote": false, "image": true,
              "version": 3})");
    // Version follows from the package name, 20 for this one, while the file's own version field
    // lands in Locz as 3.
    EXPECT_EQ(Version, 20);
    EXPECT_EQ(Locz::Get()->version, 3);
    EXPECT_FALSE(Locz::Get()->remote);

    const char* gates[] = {"ios:2002", "android:2003", "overseas:2004", "android:2002"};
    // The position in the list is the server kind, so kind 1 must ask the android host on port
    // 2003 and kind 3 the same host on port 2002. The body served is the gate's own name, so the
    // result tells which address was asked.
    for (int kind = 0; const std::string gate : gates) {
        Locz::Get()->server = static_cast<ServerKind>(kind++);
        java.serve("http://" + gate + "/game/vivo/cfg.json", gate);
        EXPECT_EQ(LocalConfig::GetGateConfig(""), gate);
        EXPECT_EQ(LocalConfig::GetGate(), gate);
    }
    java.serve("http://chosen/1.json", "chosen");
    EXPECT_EQ(LocalConfig::GetGateConfig("http://chosen/1.json"), "chosen");
    EXPECT_THAT(java.alerts(), IsEmpty());
}

TEST_F(StartUp, AnUnknownPackageOrServerKindContactsNobody)
{
    // Package names are matched with their case, so this one is unknown and Version is 0.
    start(R"({"package": "ANDROID.VIVO", "server": 1, "config": "c", "remote": true, "image": true, "version": 0})");
    EXPECT_EQ(LocalConfig::GetGateConfig(), "");
    EXPECT_EQ(Version, 0);

    // Here the package is known and gives 50, but server kind 4 is one past the highest kind that
    // has a gate, 3.
    start(R"({"package": "morvin=end", "server": 4, "config": "c", "remote": true, "image": true, "version": 0})");
    EXPECT_EQ(LocalConfig::GetGateConfig(), "");
    EXPECT_EQ(Version, 50);
    EXPECT_THAT(java.calls(Zorv::Java::kGetDataOfURL), IsEmpty());
}

TEST_F(StartUp, ABuildWithPlainImagesSaysThatItIsATestVersion)
{
    Locz::Get()->image = false;
    LocalConfig::GetGateConfig();
    nextFrame();
    EXPECT_THAT(java.alerts(), ElementsAre(IsSupersetOf({"测试版本", "C:0,Debug:0,Enc:0"})));
}

TEST_P(BadStartUpFile, ShowsAnAlertAndChangesNothing)
{
    start(GetParam());
    nextFrame();
    EXPECT_THAT(java.alerts(), ElementsAre(IsSupersetOf({"error", "init error data"})));
    // Two of the faulty files carry version 3 and config c, so these values show that a single bad
    // field rejects the whole file.
    EXPECT_EQ(Locz::Get()->version, 0);
    EXPECT_EQ(GetConfigStr(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadStartUpFile,
    Values("", "[1]", R"({"version": 3, "image": 1, "remote": true, "config": "c", "server": 0, "package": "debug"})",
           R"({"version": 3, "image": true, "remote": true, "config": "c", "package": "debug"})"),
    [](const auto& info) { return std::to_string(info.index); });

TEST(LocalConfig, ListsTheGatesAndPrefixesOfTheChannels)
{
    Locz::Get()->config = "cfg";
    const auto addresses = LocalConfig::GetServerConfigList();
    ASSERT_THAT(addresses, SizeIs(53));
    EXPECT_EQ(addresses.front(), "127.0.0.1:2002/game/ios/cfg.json");
    EXPECT_EQ(addresses.back(), "127.0.0.1:2002/ceshi/2.json");

    EXPECT_EQ(LocalConfig::GetPrefix(160'000'123), "MV");
    EXPECT_EQ(LocalConfig::GetPrefix(30'000'000), "GP");
    EXPECT_EQ(LocalConfig::GetPrefix(240'000'000), "");
}

TEST(LocalSave, KeepsWhatItDoesNotKnowAndRewritesTheRecordInKeyOrder)
{
    const DocumentFolder documents;
    // Of the two NewGuide keys the first counts, true is no number and reads as 0, and 4294967297,
    // which is 2^32 + 1, reads as 1 through the getter.
    const std::string old = R"({"Z":"text","NewGuide":9,"NewGuide":1,"FBN":true,"CheckAgree":4294967297,"A":1e300})";
    Zorv::Save("localsave.json", old.data(), old.size());

    LocalSave* save = LocalSave::Get();
    EXPECT_EQ(save->getGuide(), 9);
    EXPECT_EQ(save->getFeedbackShopCount(), 0);
    EXPECT_EQ(save->getCheckedAgreement(), 1);
    EXPECT_EQ(save->getLastRankShow(), 0);

    save->setFeedbackShopCount(-2);
    const std::vector<char> record = Zorv::Load("localsave.json");
    // CheckAgree is written back whole although its getter gave 1, and 1e300 is clamped to the
    // largest signed 64-bit integer.
    EXPECT_EQ(std::string(record.begin(), record.end()),
              R"({"A":9223372036854775807,"CheckAgree":4294967297,"FBN":-2,"NewGuide":9,"Z":"text"})");
}
