/*
 * Registers samples of the rank and achievement dialogs. Both makers go the same way: they load a
 * configuration from JSON text, put matching data into the shared hub and build the dialog last.
 * The ids tie the steps together, as the data must use list, group and achievement ids that the
 * configuration names.
 */
#include "Config/RemoteConfig.h"
#include "Data/AchieveConfig.h"
#include "Data/AchieveMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/RankMng.h"
#include "Menu/MenuAchieve.h"
#include "Menu/MenuRank.h"
#include "samples/Samples.h"

namespace {

constexpr uint32_t kFirstUid = 240'000'010;

// Two groups: Wealth holds lists 1 and 3, Fame holds list 2. The id 1 of Richest is the one that
// ranks() asks the hub for.
constexpr const char* kRankGroups = R"({"z_city_use": true, "f_rank2": [
    {"name": "Wealth", "mark": false, "list": [{"id": 1, "name": "Richest", "vname": "Coins"},
                                               {"id": 3, "name": "VIP", "vname": "VIP Points"}]},
    {"name": "Fame", "mark": false, "list": [{"id": 2, "name": "Highest", "vname": "Level"}]}]})";

/// The richest, fresh in the hub, so that the dialog asks nobody: the player twelfth, after medals and plates.
MenuRank* ranks()
{
    RemoteConfig::Get()->read(kRankGroups);
    CRankList& list = *DataMng::Get()->ranks().getRankList(1, true);
    const char* names[] = {"Lucky Ann", "Big Joe", "Silver Fox", "Mei Ling", "Captain Rio", "Dottie"};
    const int64_t values[] = {1'234'567'890, 250'000'000, 10'000'000, 1'234'567, 999'999, 64'000};
    // The player's row goes in ahead of the six others, although its value is the lowest; the
    // place to show is given apart, by ownPosition.
    list.items.push_back({.uid = DataMng::Get()->self->uid, .name = "Me", .value = 41'000, .address = "Lisbon"});
    // VIP levels fall from 8 to 3. The shift halves the award for each place, giving 100'000,
    // 50'000 and 25'000, and from the fourth row on there is none.
    for (size_t i = 0; i < std::size(names); ++i)
        list.items.push_back({.uid = kFirstUid + uint32_t(i),
                              .vipLevel = int(8 - i),
                              .name = names[i],
                              .avatarId = int(i),
                              .value = values[i],
                              .address = "Osaka",
                              .awardItemId = i < 3 ? 1 : 0,
                              .awardCount = i < 3 ? uint32_t(100'000 >> i) : 0});
    list.ownPosition = 12;
    return new MenuRank;
}

// The value of a level is the target to reach, and %d in its description leaves room for a number.
// Group 0 has two achievements, group 5 one.
constexpr const char* kAchievements = R"([
    {"id": 0, "open": true, "catalog": "Hall", "achieves": [
        {"id": 1, "levels": [{"level": 1, "value": 10, "name": "Climber I", "desc": "Reach level %d", "items": [{"id": 1, "num": 2000}]},
                             {"level": 2, "value": 25, "name": "Climber II", "desc": "Reach level %d", "items": [{"id": 1, "num": 10000}]},
                             {"level": 3, "value": 50, "name": "Climber III", "desc": "Reach level %d", "items": [{"id": 1, "num": 50000}]}]},
        {"id": 2, "levels": [{"level": 1, "value": 1, "name": "High Roller I", "desc": "Reach VIP %d", "items": [{"id": 1, "num": 5000}]},
                             {"level": 2, "value": 3, "name": "High Roller II", "desc": "Reach VIP %d", "items": [{"id": 1, "num": 20000}]},
                             {"level": 3, "value": 6, "name": "High Roller III", "desc": "Reach VIP %d", "items": [{"id": 1, "num": 100000}]}]}]},
    {"id": 5, "open": true, "catalog": "Cars", "achieves": [
        {"id": 1, "levels": [{"level": 1, "value": 10, "name": "Racer I", "desc": "Play %d rounds", "items": [{"id": 1, "num": 1000}]},
                             {"level": 2, "value": 100, "name": "Racer II", "desc": "Play %d rounds", "items": [{"id": 1, "num": 5000}]},
                             {"level": 3, "value": 1000, "name": "Racer III", "desc": "Play %d rounds", "items": [{"id": 1, "num": 20000}]}]}]}])";

/// Another player's, fresh in the hub: one achievement of three stars, one of one.
MenuAchieve* achievements()
{
    AchieveConfig::Get()->load(kAchievements);
    AchievePlayer player;
    player.uid = kFirstUid;
    player.points = 40;
    player.fetched.touch();
    // Achievement 1 stands at level 3 with 50 reached; achievement 2 has 2, past the target of 1
    // but short of 3, hence level 1. The progress is 50 + 2 = 52 out of the top targets 50 + 6 =
    // 56, about 0.93. The float literal matters, as 52 / 56 in integers would be 0. Group 5 has
    // nothing yet.
    player.groups = {{0, {{1, 3, 50}, {2, 1, 2}}, 52, 52.0f / 56}, {5, {}, 0, 0}};
    // Added complete and under the same uid that the dialog is given below.
    DataMng::Get()->achievements().addNewPlayer(player);
    return new MenuAchieve(kFirstUid, {});
}

const samples::Area kRanks{
    {"MenuAchieve", achievements},
    {"MenuRank", ranks},
};

} // namespace
