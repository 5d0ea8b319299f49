/*
 * Checks transfers, the place lookup, links and mail against a fake Java side that serves set
 * replies and records its calls. The expected arguments are compared whole, so a change in the
 * order or form of what is handed to Java shows up here.
 */
#include "client/bridge/BridgeFixture.h"

#include "shared/android/Net.h"
#include "velk/Settings.h"

using namespace Zorv;
using namespace testing;

using Net = BridgeFixture;

TEST_F(Net, TransfersPassTheirBytesUnchanged)
{
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string body("a\0b", 3);
    mJava.serve("http://host/file", body);
    EXPECT_EQ(GetDataOfURL("http://host/file"), body);
    EXPECT_EQ(GetDataOfURL("http://host/other"), "");

    EXPECT_EQ(Http::Post("http://host/up", {}), "");
    mJava.returns(Java::kPostData, "done");
    // The body starts with page=0, and the fields follow sorted by key: a comes before b although
    // b was given first. The values go in unescaped.
    EXPECT_EQ(Http::Post("http://host/up", {{"b", "+/="}, {"a", "1"}}), "done");
    EXPECT_EQ(mJava.calls(Java::kPostData),
              (Calls{{"page=0", "http://host/up"}, {"page=0&a=1&b=+/=", "http://host/up"}}));
}

TEST_F(Net, PlaceIsProvinceAndCityWithoutSuffixes)
{
    const auto address = [](std::string members) { return R"({"content":{"address_detail":{)" + members + "}}}"; };
    // Suffixes go from the province and the city, but a name given for both appears once and
    // whole, as 北京市 does. In 甲自治州乙自治州 only the first 自治州 goes, which leaves 甲乙自治州. A city that is
    // not text is skipped, and a reply of another shape gives an empty place. The million open
    // brackets check that deep nesting is refused without exhausting the stack.
    const std::pair<std::string, std::string> cases[] = {
        {address(R"("province":"新疆维吾尔自治区","city":"伊犁哈萨克自治州")"), "新疆伊犁哈萨克"},
        {address(R"("province":"北京市","city":"北京市")"), "北京市"},
        {address(R"("province":"西藏自治区","city":7)"), "西藏"},
        {address(R"("province":"甲自治州","city":"乙自治州")"), "甲乙自治州"},
        {R"({"content":"text"})", ""},
        {"[1]", ""},
        {std::string(1'000'000, '['), ""},
        {"", ""}};
    for (const auto& [reply, place] : cases) {
        mJava.returns(Java::kGetDataOfURL, std::vector<char>(reply.begin(), reply.end()));
        EXPECT_EQ(GetCityFromIP(), place) << reply.substr(0, 100);
    }
}

TEST_F(Net, ThePlaceIsAskedOfTheEditionsGateUnlessAServiceIsSet)
{
    const auto place = [](std::string city) { return R"({"content":{"address_detail":{"city":")" + city + "\"}}}"; };
    const velk::Settings kept = velk::Settings::current();
    velk::Settings settings = kept;
    settings.setGateHost("127.1.1.1");
    velk::Settings::install(settings);
    SetLocationGate("127.1.1.1:2003");
    // Each address answers with another city, so the result tells which one was asked.
    mJava.serve("http://127.1.1.1:2003/location/ip?ak=", place("本地"));
    mJava.serve("http://127.1.1.1:2004/location/ip?ak=", place("Local"));
    mJava.serve("http://places:8080/location/ip?ak=", place("Lyon"));
    EXPECT_EQ(GetCityFromIP(), "本地");

    // A service set here goes before the gate.
    settings.ipLocationHost = "places:8080";
    velk::Settings::install(settings);
    EXPECT_EQ(GetCityFromIP(), "Lyon");
    // The installed settings are shared by the whole process, so later tests need the old ones
    // back.
    velk::Settings::install(kept);
}

TEST_F(Net, OpensOnlyWebLinks)
{
    // Refused are a missing host, other schemes, something that looks like an option, and a line
    // break inside the address. The scheme's case does not matter, as HTTPS below shows.
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:go()", "--help", "http://a\nb"}) {
        EXPECT_FALSE(Web::OpenLinkInBrowser(url)) << url;
        EXPECT_FALSE(Web::OpenLinkInApp(url, "*", "", nullptr, nullptr)) << url;
    }
    EXPECT_TRUE(Web::OpenLinkInBrowser("HTTPS://host/"));
    EXPECT_EQ(mJava.calls(Java::kOpenLinkInBrowser), (Calls{{"HTTPS://host/"}}));

    mJava.remove(Java::kOpenLinkInBrowser);
    EXPECT_FALSE(Web::OpenLinkInBrowser("https://host/"));
}

TEST_F(Net, EveryClosedPageRunsTheNewestCallback)
{
    EXPECT_TRUE(Web::OpenLinkInApp("http://a/", "*", "Shop", noting("a"), nullptr));
    EXPECT_TRUE(Web::OpenLinkInApp("http://b/", "*", "Shop", noting("b"), nullptr));
    EXPECT_EQ(mJava.calls(Java::kOpenLinkInApp), (Calls{{"http://a/", "*"}, {"http://b/", "*"}}));
    // The callback is not used up by the first close, so both closes run b.
    Callbacks::OnCloseWebView();
    Callbacks::OnCloseWebView();
    nextFrame();
    EXPECT_THAT(mHeard, ElementsAre("b", "b"));
}

TEST_F(Net, OnlyTheMailAppSendsMail)
{
    mJava.returns(Java::kSendMailOutAppTo, true);
    // Must neither run its callback nor reach Java; the one call recorded below comes from
    // SendMailOutApp.
    EXPECT_FALSE(Email::SendMailInApp("in", "body", [](bool) { ADD_FAILURE(); }));
    EXPECT_FALSE(Email::SendMailOutApp("out", "body"));
    EXPECT_EQ(mJava.calls(Java::kSendMailOutAppTo), (Calls{{"@", "out", "body"}}));
}
