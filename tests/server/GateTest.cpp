#include "TestClient.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"
#include "velk/Encoders.h"
#include "velk/Keystream.h"
#include "velk/MD5Util.h"
#include "velk/Settings.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <future>
#include <iostream>

using namespace testing;
using server::Gate;

class GateTest : public Test {
protected:
    GateTest()
    {
        mFolder.write("assets/res_cars/index", "1\ncar.png digest\n");
        mFolder.write("assets/res_cars/car.png", "picture");
        mFolder.write("assets/settings.json", "private");
        mFolder.write("assets/text/text.csv", "private");
        std::filesystem::create_directory_symlink(GAMEHALL_ASSET_SOURCES "/gate", mFolder.path("assets/gate"));
    }

    httplib::Client client(int port = 2004) const
    {
        httplib::Client http(mServer.address(), port);
        http.set_read_timeout(60);
        http.set_url_encode(false);
        return http;
    }

    /// Empty unless it was served.
    std::string get(const std::string& path, int port = 2004) const
    {
        const httplib::Result reply = client(port).Get(path);
        return reply && reply->status == Gate::kOk ? reply->body : "";
    }

    rapidjson::Document config(int port = 2004) const
    {
        rapidjson::Document document;
        document.Parse(get("/hrz/game/gplay1/hall.json", port).c_str());
        return document;
    }

    TempFolder mFolder;
    server::LocalServer mServer{{.dataFolder = mFolder.path("data"), .assetsFolder = mFolder.path("assets")}};
};

TEST_F(GateTest, ServesAllThatItsConfigurationPointsTo)
{
    for (const int port : {2002, 2003, 2004}) {
        const rapidjson::Document document = config(port);
        ASSERT_TRUE(document.IsObject());
        EXPECT_EQ(document["k_server_ip"].GetString(), mServer.address() + ":2001");

        const std::string gate = "http://" + mServer.address() + ":" + std::to_string(port);
        int links = 0;
        for (const auto& member : document.GetObject()) {
            const std::string url = member.value.IsString() ? member.value.GetString() : "";
            if (url.starts_with(gate) && !url.ends_with('/')) {
                EXPECT_NE(get(url.substr(gate.size()), port), "") << url;
                ++links;
            }
        }
        EXPECT_GT(links, 5);
    }
    EXPECT_TRUE(rapidjson::Document().Parse(get("/achievements").c_str()).IsArray());
    EXPECT_THAT(get("/location/ip?ak="), HasSubstr("address_detail"));

    std::string words = get("/words");
    velk::applyKeystream(words.data(), words.size());
    EXPECT_THAT(words, AllOf(HasSubstr("\nbastard|1\n"), EndsWith("|1\n")));
}

/// True where a text is still given in both languages.
bool holdsTwoLanguages(const rapidjson::Value& value)
{
    if (value.IsArray())
        return std::ranges::any_of(value.GetArray(), holdsTwoLanguages);
    if (!value.IsObject())
        return false;
    if (value.HasMember("en") || value.HasMember("zh"))
        return true;
    return std::ranges::any_of(value.GetObject(), [](const auto& member) { return holdsTwoLanguages(member.value); });
}

TEST_F(GateTest, ServesEachEditionItsTextsInItsLanguage)
{
    mServer.gate().setConfig("k_login_notice", R"({"en": "Hello there", "zh": "你好"})");
    const struct {
        int port;
        const char* signIn;
        const char* notice;
        const char* climber;
        const char* climberTarget;
        const char* place;
        const char* welcome;
    } kEditions[] = {{2002, "每日签到", "你好", "攀登者 I", "达到%d级", "本地", "<h1>欢迎来到游戏大厅</h1>"},
                     {2004, "Daily Sign-in", "Hello there", "Climber I", "Reach level %d", "Local",
                      "<h1>Welcome to Game Hall</h1>"}};
    for (const auto& edition : kEditions) {
        const rapidjson::Document document = config(edition.port);
        ASSERT_TRUE(document.IsObject());
        EXPECT_STREQ(document["f_activity"]["signin"]["name"].GetString(), edition.signIn);
        EXPECT_STREQ(document["k_login_notice"].GetString(), edition.notice);
        EXPECT_FALSE(holdsTwoLanguages(document)) << edition.port;

        rapidjson::Document achievements;
        achievements.Parse(get("/achievements", edition.port).c_str());
        ASSERT_TRUE(achievements.IsArray() && !achievements.Empty()) << edition.port;
        const rapidjson::Value& climber = achievements[0]["achieves"][0]["levels"][0];
        EXPECT_STREQ(climber["name"].GetString(), edition.climber);
        EXPECT_STREQ(climber["desc"].GetString(), edition.climberTarget);
        EXPECT_FALSE(holdsTwoLanguages(achievements)) << edition.port;

        rapidjson::Document location;
        location.Parse(get("/location/ip?ak=", edition.port).c_str());
        ASSERT_TRUE(location.IsObject()) << edition.port;
        EXPECT_STREQ(location["content"]["address_detail"]["city"].GetString(), edition.place);
        EXPECT_THAT(get("/pages/about.html", edition.port), HasSubstr(edition.welcome));
    }
}

TEST_F(GateTest, NoPathLeavesWhatIsPublished)
{
    EXPECT_EQ(get("/resources/res_cars/car.png"), "picture");
    const std::string paths[] = {
        "/resources/res_cars/../settings.json",
        "/resources/res_cars/%2e%2e/settings.json",
        "/resources/res_cars/..%2fsettings.json",
        "/resources/res_cars/car.png%00",
        "/resources/settings.json",
        "/resources/text/text.csv",
        "/resources/res_cars/",
        "/resources/" + mFolder.path("assets/res_cars/car.png"),
        "/pages/../words.txt",
        "/avatars/src/../hall.sqlite",
    };
    for (const std::string& path : paths)
        EXPECT_EQ(get(path), "") << path;
}

TEST_F(GateTest, KeepsOneAvatarOfEachPlayerOnlyWithItsSignature)
{
    const auto pictureOf = [](size_t bytes, char fill) {
        return velk::Base64Encoder::Encode(std::string(bytes, fill));
    };
    const auto upload = [&](const std::string& picture, const std::string& id, const std::string& salt) {
        velk::MD5Util signature;
        signature.update(picture + id + salt);
        const std::string form = "page=0&data=" + picture + "&key=" + signature.finish(false) + "&uid=" + id;
        return client().Post(Gate::kUploadPath, form, "application/x-www-form-urlencoded")->status;
    };
    const std::string salt = velk::Settings::current().avatarSalt;
    TestClient player(mServer.address(), [] {});
    player.logIn("phone");
    const std::string id = std::to_string(player.id);
    const std::string picture = pictureOf(30'000, '\xFB');
    ASSERT_THAT(picture, HasSubstr("+"));

    EXPECT_EQ(upload(picture, id, "a guess"), Gate::kForbidden);
    EXPECT_EQ(upload(picture, "../" + id, salt), Gate::kBadRequest);
    EXPECT_EQ(upload(pictureOf(server::Limits().avatarBytes, 'x'), id, salt), Gate::kTooLarge);
    EXPECT_EQ(get("/avatars/src/" + id), "");
    EXPECT_EQ(upload(picture, id, salt), Gate::kOk);
    EXPECT_EQ(get("/avatars/src/" + id), picture);
    const std::string newer = pictureOf(20'000, 'n');
    EXPECT_EQ(upload(newer, id, salt), Gate::kOk);
    EXPECT_EQ(get("/avatars/src/" + id), newer);
    // A leading zero names the same player, whose one picture it replaces.
    const std::string padded = pictureOf(10'000, 'p');
    EXPECT_EQ(upload(padded, "0" + id, salt), Gate::kOk);
    // By size, which tells the three pictures apart, so that a failure does not print them.
    EXPECT_EQ(get("/avatars/src/" + id).size(), padded.size());
    EXPECT_EQ(get("/avatars/src/00" + id).size(), padded.size());

    // Forgers of players who do not exist write nothing.
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t forged = player.id + 1; forged <= player.id + 50; ++forged)
        EXPECT_EQ(upload(picture, std::to_string(forged), salt), Gate::kNotFound);
    std::cout << "  milliseconds for 50 forged uploads: "
              << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() << '\n';
    uintmax_t stored = 0;
    for (const auto& file : std::filesystem::directory_iterator(mFolder.path("data/avatars")))
        stored += file.file_size();
    std::cout << "  bytes of avatars stored: " << stored << '\n';
    EXPECT_EQ(stored, padded.size());
}

TEST_F(GateTest, ObeysItsSwitches)
{
    Gate& gate = mServer.gate();
    gate.setConfig("lob_shop", "[true]");
    gate.setConfig("k_login_notice", "Hello there");
    gate.setConfig("k_server_ip", std::nullopt);
    const rapidjson::Document document = config();
    EXPECT_TRUE(document["lob_shop"].IsArray());
    EXPECT_STREQ(document["k_login_notice"].GetString(), "Hello there");
    EXPECT_FALSE(document.HasMember("k_server_ip"));

    gate.setDownloads(Gate::Downloads::Fail);
    EXPECT_EQ(get("/resources/res_cars/car.png"), "");
    gate.setDownloads(Gate::Downloads::Hold);
    auto held = std::async(std::launch::async, [this] { return get("/resources/res_cars/car.png"); });
    EXPECT_NE(get("/resources/res_cars/index"), "");
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    gate.setDownloads(Gate::Downloads::Serve);
    EXPECT_EQ(held.get(), "picture");

    gate.setDown(true);
    EXPECT_EQ(get("/hrz/game/gplay1/hall.json"), "");
}

TEST_F(GateTest, AMeteredGateLetsAGroupsFilesThroughOneAtATime)
{
    Gate& gate = mServer.gate();
    gate.meterFiles(true);
    const auto asking = [&gate] {
        while (!gate.awaitsFile("res_cars"))
            std::this_thread::yield();
    };
    auto first = std::async(std::launch::async, [this] { return get("/resources/res_cars/car.png"); });
    asking();
    EXPECT_NE(get("/resources/res_cars/index"), "") << "indexes are never held";
    EXPECT_FALSE(gate.awaitsFile("res_zoo"));
    gate.allowFile("res_cars");
    EXPECT_EQ(first.get(), "picture");
    auto second = std::async(std::launch::async, [this] { return get("/resources/res_cars/car.png"); });
    asking();
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    gate.allowFile("res_cars");
    EXPECT_EQ(second.get(), "picture");

    // A file may be let through before it is asked for.
    gate.allowFile("res_cars");
    EXPECT_EQ(get("/resources/res_cars/car.png"), "picture");
    // Those still waiting fail when the gate ends its downloads.
    auto last = std::async(std::launch::async, [this] { return get("/resources/res_cars/car.png"); });
    asking();
    gate.setDownloads(Gate::Downloads::Fail);
    EXPECT_EQ(last.get(), "");
}
