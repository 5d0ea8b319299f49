/*
 * Feeds JSON to the remote configuration and checks what the ad settings take from it, on a first
 * load and on a later one over values already there.
 */
#include "SDK/AdConfig.h"

#include "Config/RemoteConfig.h"

#include <gtest/gtest.h>

namespace {

const AdConfig& load(const std::string& ad)
{
    // Only RemoteConfig starts afresh; AdConfig is the same object throughout, so values of an
    // earlier load can show through.
    RemoteConfig::Reset();
    RemoteConfig::Get()->read(R"({"ad":)" + ad + "}");
    AdConfig::Get()->init();
    return *AdConfig::Get();
}

const std::string kAllOn = R"({
    "chartboost": {"use": true, "id": "c", "key": "k"},
    "adjust": {"use": true, "id": "a", "buy": "b", "login": "l"},
    "facebook": {"use": true, "share_text": "f"},
    "umeng": {"use": true, "share_text": "u"}})";

} // namespace

TEST(AdConfig, ReadsUmengOnlyOnRequest)
{
    const AdConfig& ads = load(kAllOn);
    EXPECT_TRUE(ads.chartboost.use && ads.adjust.use && ads.facebook.use);
    EXPECT_EQ(ads.chartboost.key + ads.adjust.buyEvent + ads.adjust.loginEvent + ads.facebook.shareText, "kblf");
    EXPECT_FALSE(ads.umeng.use);
    AdConfig::Get()->loadUM();
    EXPECT_TRUE(ads.umeng.use);
}

TEST(AdConfig, LaterLoadKeepsOrClearsEachFieldByItsOwnRule)
{
    load(kAllOn);
    EXPECT_TRUE(load("[]").adjust.use);

    // A value of the wrong type leaves chartboost as it was, true and "c". For adjust and
    // facebook, use turns false without a proper boolean, while "a" and "f" stay; the two adjust
    // events are cleared.
    const AdConfig& ads = load(R"({"chartboost": {"use": "yes", "id": 1}, "adjust": {}, "facebook": {"use": 1}})");
    EXPECT_TRUE(ads.chartboost.use);
    EXPECT_FALSE(ads.adjust.use || ads.facebook.use);
    EXPECT_EQ(ads.chartboost.id + ads.adjust.id + ads.facebook.shareText, "caf");
    EXPECT_EQ(ads.adjust.buyEvent + ads.adjust.loginEvent, "");
}
