#include "Data/AchieveMng.h"

#include "Data/AchieveConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "Protocol/AchievementMessages.h"

namespace {

constexpr int kRefreshSeconds = 20;

AchieveEleGroup collectGroup(const AchieveGroup& definition, const std::vector<AchieveProgress>& achievements)
{
    AchieveEleGroup group;
    group.id = definition.id;
    for (const AchieveProgress& entry : achievements) {
        if (entry.groupId != group.id)
            continue;
        const uint32_t value = AchieveConfig::Get()->cutValue(group.id, entry.achievementId, entry.progress);
        group.achieves.push_back({entry.achievementId, entry.stars, value});
        group.sum += value;
    }
    if (definition.total > 0)
        group.completion = static_cast<float>(group.sum) / static_cast<float>(definition.total);
    return group;
}

} // namespace

AchievePlayer AchievePlayer::fromReply(uint32_t uid, const res_get_achievement_info& reply)
{
    AchievePlayer player;
    player.uid = uid;
    player.points = reply.points;
    player.fetched.touch();
    for (const auto& [id, definition] : AchieveConfig::Get()->groups()) {
        if (definition.open)
            player.groups.push_back(collectGroup(definition, reply.achievements));
    }
    player.sortGidOrder();
    return player;
}

AchieveEleGroup* AchievePlayer::getGroup(int groupId)
{
    return findFirst(groups, groupId, &AchieveEleGroup::id);
}

void AchievePlayer::sortGidOrder()
{
    if (groups.empty())
        return;
    std::ranges::sort(groups, std::less(), &AchieveEleGroup::id);
    std::ranges::stable_sort(groups.begin() + 1, groups.end(), std::greater(), &AchieveEleGroup::completion);
}

bool AchievePlayer::needUpdate() const
{
    return fetched.isOlderThan(kRefreshSeconds);
}

void AchieveNewGroup::addAchieve(int achieveId)
{
    if (!getAchieve(achieveId))
        achieves.push_back({achieveId});
}

void AchieveNewGroup::removeAchieve(int achieveId)
{
    eraseFirst(achieves, achieveId, &AchieveNew::id);
}

AchieveNew* AchieveNewGroup::getAchieve(int achieveId)
{
    return findFirst(achieves, achieveId, &AchieveNew::id);
}

AchievePlayer* AchieveMng::getPlayer(uint32_t uid)
{
    return findFirst(mPlayers, uid, &AchievePlayer::uid);
}

AchieveEle* AchieveMng::getEle(uint32_t uid, int groupId, int achieveId)
{
    AchievePlayer* player = getPlayer(uid);
    AchieveEleGroup* group = player ? player->getGroup(groupId) : nullptr;
    return group ? findFirst(group->achieves, achieveId, &AchieveEle::id) : nullptr;
}

void AchieveMng::addNewPlayer(const AchievePlayer& player)
{
    replaceOrAppend(mPlayers, player, &AchievePlayer::uid);
}

void AchieveMng::onNewAchieve(int groupId, int achieveId)
{
    if (!AchieveConfig::Get()->isValid(groupId))
        return;

    if (AchieveNewGroup* group = findFirst(mNewGroups, groupId, &AchieveNewGroup::id))
        group->addAchieve(achieveId);
    else
        mNewGroups.push_back({groupId, {{achieveId}}});

    if (AchievePlayer* self = getPlayer(DataMng::Get()->self->uid))
        self->shouldUpdate();
}

void AchieveMng::removeNewAchieve(int groupId, int achieveId)
{
    if (AchieveNewGroup* group = findFirst(mNewGroups, groupId, &AchieveNewGroup::id))
        group->removeAchieve(achieveId);
}

AchieveNew* AchieveMng::getAchieveNew(int groupId, int achieveId)
{
    AchieveNewGroup* group = findFirst(mNewGroups, groupId, &AchieveNewGroup::id);
    return group ? group->getAchieve(achieveId) : nullptr;
}

bool AchieveMng::hasNewAchieve(int groupId) const
{
    const AchieveNewGroup* group = findFirst(mNewGroups, groupId, &AchieveNewGroup::id);
    return group && !group->achieves.empty();
}

bool AchieveMng::hasAnyNewAchieve() const
{
    return std::ranges::any_of(mNewGroups, [](const AchieveNewGroup& group) {
        return !group.achieves.empty() && AchieveConfig::Get()->isValid(group.id);
    });
}
