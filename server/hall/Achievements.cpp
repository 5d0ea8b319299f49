/*
 * Loads the book of achievements from the gate's JSON and moves players through it. Progress is a
 * counter per player and achievement; add and reach both work out a new value and hand it to
 * setProgress, which alone stores it, pays the stars passed and sends the notices. Stars
 * themselves are not stored but counted from the progress whenever they are needed, so the info
 * for clients comes from the same counters and targets.
 */
#include "server/hall/Achievements.h"

#include "Protocol/ChatMessages.h"
#include "server/gate/Documents.h"
#include "server/hall/Grants.h"
#include "server/hall/Player.h"
#include "server/storage/Storage.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <limits>

namespace server {
namespace {

/// A group's id travels as a signed byte, an achievement's as an unsigned one.
constexpr int kLowestGroup = std::numeric_limits<int8_t>::min();
constexpr int kHighestGroup = std::numeric_limits<int8_t>::max();
constexpr int kHighestId = std::numeric_limits<uint8_t>::max();
constexpr int64_t kHighestProgress = std::numeric_limits<uint32_t>::max();
constexpr int kGroupStride = kHighestId + 1;

Counter progressCounter(int group, int id)
{
    // Each pair gets a number of its own because ids stay below the stride of 256: group 2 with id
    // 3 gives 515, and group -1 with id 255 gives -1, next to 0 for group 0 with id 0. Stored
    // progress is found by this number, so another stride would lose it.
    return {"achievement", int64_t(group) * kGroupStride + id};
}

bool isInt(const rapidjson::Value& object, const char* name)
{
    // Asks first whether the value is an object, since HasMember may be called on nothing else.
    return object.IsObject() && object.HasMember(name) && object[name].IsInt64();
}

std::vector<ItemPair> rewardsOf(const rapidjson::Value& level)
{
    std::vector<ItemPair> rewards;
    if (!level.HasMember("items") || !level["items"].IsArray())
        return rewards;
    for (const rapidjson::Value& item : level["items"].GetArray()) {
        if (isInt(item, "id") && isInt(item, "num"))
            rewards.push_back({uint16_t(item["id"].GetInt64()), item["num"].GetInt64()});
    }
    return rewards;
}

Achievements::Achievement achievementOf(const rapidjson::Value& object)
{
    Achievements::Achievement levels;
    if (!object.HasMember("levels") || !object["levels"].IsArray())
        return levels;
    for (const rapidjson::Value& level : object["levels"].GetArray()) {
        // Reading stops here instead of skipping the level, because a star's number is its place
        // in the list: without the second level, the third would become star two. The levels
        // before it still count.
        if (!isInt(level, "value") || !level.HasMember("name"))
            break;
        std::optional<std::string> english = textIn(level["name"], Edition::Overseas);
        std::optional<std::string> chinese = textIn(level["name"], Edition::Domestic);
        if (!english || !chinese)
            break;
        levels.push_back({std::move(*english), std::move(*chinese), level["value"].GetInt64(), rewardsOf(level)});
    }
    return levels;
}

int starsOf(const Achievements::Achievement& achievement, int64_t value)
{
    // With targets 10, 50 and 100, a value of 60 gives 2. setProgress uses the count as an index,
    // which relies on targets that rise from level to level.
    return int(std::ranges::count_if(achievement, [value](const auto& level) { return value >= level.target; }));
}

int64_t lastTarget(const Achievements::Achievement& achievement)
{
    // Also held to what the message's 32-bit progress field can carry.
    return std::min(achievement.empty() ? 0 : achievement.back().target, kHighestProgress);
}

} // namespace

Achievements Achievements::fromGate(const std::filesystem::path& assetsFolder)
{
    return fromDocument(readGateDocument(assetsFolder, "achievements.json"));
}

Achievements Achievements::fromDocument(const std::string& json)
{
    Achievements book;
    rapidjson::Document document;
    // A document that does not read gives an empty book, in which find returns null and add and
    // reach do nothing.
    if (document.Parse(json.c_str()).HasParseError() || !document.IsArray())
        return book;
    for (const rapidjson::Value& group : document.GetArray()) {
        if (!isInt(group, "id") || !group.HasMember("achieves") || !group["achieves"].IsArray())
            continue;
        const int64_t groupId = group["id"].GetInt64();
        // Checked while still 64 bits wide, so that the later casts to the wire's single bytes
        // lose nothing.
        if (groupId < kLowestGroup || groupId > kHighestGroup)
            continue;
        for (const rapidjson::Value& achievement : group["achieves"].GetArray()) {
            if (!isInt(achievement, "id") || achievement["id"].GetInt64() < 0 ||
                achievement["id"].GetInt64() > kHighestId)
                continue;
            // An achievement without a readable level is left out, so those that find returns have
            // at least one. Of two with the same ids, the later replaces the earlier.
            if (Achievement levels = achievementOf(achievement); !levels.empty())
                book.mGroups[int(groupId)][int(achievement["id"].GetInt64())] = std::move(levels);
        }
    }
    return book;
}

const Achievements::Achievement* Achievements::find(int group, int id) const
{
    const auto inGroup = mGroups.find(group);
    if (inGroup == mGroups.end())
        return nullptr;
    const auto found = inGroup->second.find(id);
    return found == inGroup->second.end() ? nullptr : &found->second;
}

void Achievements::add(Player& player, int group, int id, int64_t amount) const
{
    // The sum may pass the last target, since setProgress cuts it back.
    if (const Achievement* achievement = find(group, id); achievement && amount > 0)
        setProgress(player, group, id, *achievement, player.counter(progressCounter(group, id)) + amount);
}

void Achievements::reach(Player& player, int group, int id, int64_t value) const
{
    const Achievement* achievement = find(group, id);
    if (achievement && value > player.counter(progressCounter(group, id)))
        setProgress(player, group, id, *achievement, value);
}

void Achievements::setProgress(Player& player, int group, int id, const Achievement& achievement, int64_t value) const
{
    const Counter counter = progressCounter(group, id);
    const int64_t before = player.counter(counter);
    const int64_t after = std::min(value, lastTarget(achievement));
    // Nothing is paid twice: progress that is already at the last target, or would fall, ends
    // here.
    if (after <= before)
        return;
    player.setCounter(counter, after);

    // One step can pass several stars, and each is paid and announced. With targets 10, 50 and
    // 100, going from 8 to 63 takes the stars from 0 to 2, so levels 0 and 1 are paid.
    for (int star = starsOf(achievement, before); star < starsOf(achievement, after); ++star) {
        const Level& level = achievement[size_t(star)];
        grant(player, level.rewards);
        ntf_top notice;
        notice.kind = ntf_top::kNewAchievement;
        notice.arguments = {std::to_string(group), std::to_string(id),
                            level.name(player.edition.value_or(Edition::Overseas))};
        player.send(notice);
    }
}

void Achievements::addInfo(res_get_achievement_info& info, int group, int id, const Achievement& achievement,
                           int64_t value) const
{
    // Cut back again, because a robot's level comes here uncapped and a stored counter may exceed
    // a last target that has since been lowered in the document.
    value = std::min(value, lastTarget(achievement));
    if (value > 0)
        info.achievements.push_back({.groupId = int8_t(group),
                                     .achievementId = uint8_t(id),
                                     .stars = uint8_t(starsOf(achievement, value)),
                                     .progress = uint32_t(value)});
}

res_get_achievement_info Achievements::infoOf(Storage& storage, uint32_t playerId, int64_t points) const
{
    res_get_achievement_info info;
    // Points below zero show as 0, and those too large for the field as its maximum, where a plain
    // cast would wrap around.
    info.points = uint32_t(std::clamp<int64_t>(points, 0, std::numeric_limits<uint32_t>::max()));
    for (const auto& [group, achievements] : mGroups) {
        // Read from the storage by id, so no Player object is needed.
        for (const auto& [id, achievement] : achievements)
            addInfo(info, group, id, achievement, storage.counter(playerId, progressCounter(group, id)));
    }
    return info;
}

res_get_achievement_info Achievements::infoOfRobot(const PlayerDetailInfo& robot) const
{
    res_get_achievement_info info;
    info.points = robot.achievementPoints;
    // A robot's standing is used directly as progress, with no counter read; an achievement that
    // the document lacks is left out.
    if (const Achievement* level = find(kHallGroup, kLevelReached))
        addInfo(info, kHallGroup, kLevelReached, *level, robot.level);
    if (const Achievement* vip = find(kHallGroup, kVipReached))
        addInfo(info, kHallGroup, kVipReached, *vip, robot.card.vipLevel);
    return info;
}

} // namespace server
