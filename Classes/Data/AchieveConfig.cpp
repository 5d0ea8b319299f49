#include "Data/AchieveConfig.h"

#include "Config/Json.h"
#include "Config/RemoteConfig.h"
#include "Data/Lookup.h"
#include "velk/Log.h"

#include <optional>

namespace {

/// The elements of an array up to the first that `read` rejects.
template <class Element>
std::vector<Element> readLeading(const Json::Value& array, std::optional<Element> (*read)(const Json::Value&))
{
    std::vector<Element> elements;
    for (const Json::Value& value : Json::elements(array)) {
        std::optional<Element> element = read(value);
        if (!element)
            break;
        elements.push_back(std::move(*element));
    }
    return elements;
}

std::optional<CItemPair> readReward(const Json::Value& object)
{
    const Json::Value& id = Json::member(object, "id");
    const Json::Value& count = Json::member(object, "num");
    if (!id.IsInt() || !count.IsInt64())
        return std::nullopt;
    return CItemPair{id.GetInt(), count.GetInt64()};
}

std::optional<AchieveLevel> readLevel(const Json::Value& object)
{
    const Json::Value& level = Json::member(object, "level");
    const Json::Value& value = Json::member(object, "value");
    const Json::Value& name = Json::member(object, "name");
    const Json::Value& desc = Json::member(object, "desc");
    if (!level.IsInt() || !value.IsInt() || !name.IsString() || !desc.IsString())
        return std::nullopt;
    return AchieveLevel{level.GetInt(), name.GetString(), desc.GetString(), value.GetInt(),
                        readLeading(Json::member(object, "items"), readReward)};
}

std::optional<AchieveItem> readAchievement(const Json::Value& object)
{
    const Json::Value& id = Json::member(object, "id");
    if (!id.IsInt())
        return std::nullopt;

    AchieveItem item;
    item.id = id.GetInt();
    const std::vector<AchieveLevel> levels = readLeading(Json::member(object, "levels"), readLevel);
    for (size_t star = 0; star < item.levels.size(); ++star) {
        if (star < levels.size())
            item.levels[star] = levels[star];
        else if (!levels.empty())
            item.levels[star].value = levels.back().value;
    }
    return item;
}

std::optional<AchieveGroup> readGroup(const Json::Value& object)
{
    const Json::Value& id = Json::member(object, "id");
    const Json::Value& open = Json::member(object, "open");
    const Json::Value& catalog = Json::member(object, "catalog");
    const Json::Value& achieves = Json::member(object, "achieves");
    if (!id.IsInt() || !open.IsBool() || !catalog.IsString() || !achieves.IsArray())
        return std::nullopt;

    AchieveGroup group{id.GetInt(), open.GetBool(), catalog.GetString(), {}};
    for (const AchieveItem& item : readLeading(achieves, readAchievement)) {
        group.total += item.levels.back().value;
        group.achieves[item.id] = item;
    }
    return group;
}

} // namespace

AchieveConfig* AchieveConfig::Get()
{
    static AchieveConfig instance;
    return &instance;
}

bool AchieveConfig::load(const std::string& text)
{
    velk::Log::Verbose(velk::kTraceTag, "achievement config readzz %d", static_cast<int>(text.size()));
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError())
        return false;

    // Read at every lobby load: a group that the document no longer lists is gone, and so is an opening that an
    // earlier list of games gave it.
    if (document.IsArray()) {
        mGroups.clear();
        for (const AchieveGroup& group : readLeading(document, readGroup))
            mGroups[group.id] = group;
    }
    openGroupsOfGames();
    return true;
}

bool AchieveConfig::isValid(int groupId) const
{
    const AchieveGroup* group = findValue(mGroups, groupId);
    return group && group->open;
}

uint32_t AchieveConfig::cutValue(int groupId, int achieveId, uint32_t value) const
{
    const AchieveGroup* group = findValue(mGroups, groupId);
    const AchieveItem* item = group ? findValue(group->achieves, achieveId) : nullptr;
    return item ? std::min(value, static_cast<uint32_t>(item->levels.back().value)) : value;
}

void AchieveConfig::openGroupsOfGames()
{
    for (const int gameKind : RemoteConfig::Get()->getGameAccess()) {
        const int groupId = gameKind + 1;
        if (AchieveGroup* group = findValue(mGroups, groupId))
            group->open = true;
        else
            velk::Log::Verbose(velk::kTraceTag, "Warning: No Achieved config for game %d", groupId);
    }
}
