/*
 * Keeps item definitions in a map by id, seeded from a table of built-in items whose names come
 * from TextMng. init() has to run before the lookups, because the default item that getItemInfo()
 * falls back on is itself one of the entries it adds. Later addItemInfo() calls extend the map or
 * replace entries, built-in ones included.
 */
#include "Data/ItemMng.h"

#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "Protocol/Records.h"
#include "velk/Format.h"

namespace {

/// Pictures exist for the built-in items and for this range.
constexpr int kFirstPropIcon = 64;
constexpr int kLastPropIcon = 68;

constexpr struct {
    int id;
    int icon;
    const char* nameKey;
} kBuiltInItems[] = {
    {-1, kFirstPropIcon, "DefaultItem"},        {kItemNone, kItemNone, "DefaultItem"},
    {kItemScore, kItemScore, "AttScore"},       {kItemExp, kItemExp, "AttExp"},
    {kItemVipExp, kItemVipExp, "AttVipExp"},    {kItemAchievementPoints, kItemAchievementPoints, "AttPointsAch"},
    {kItemTickets, kItemTickets, "AttTickets"}, {kItemMonthCard, kItemMonthCard, "AttMonthCard"},
    {kItemKey, kItemKey, "KeyUnlock"},
};

} // namespace

std::string CItemInfo::imageName() const
{
    // Icon 66 gives image_prop_66.png, while an icon outside both ranges gives the picture of
    // kItemNone.
    const bool hasPicture =
        (icon >= kItemNone && icon <= kItemKey) || (icon >= kFirstPropIcon && icon <= kLastPropIcon);
    return velk::format("image_prop_%d.png", hasPicture ? icon : int{kItemNone});
}

void ItemMng::init()
{
    mItems.clear();
    for (const auto& item : kBuiltInItems) {
        CItemInfo info;
        info.id = item.id;
        info.icon = item.icon;
        info.name = TextMng::get(item.nameKey);
        info.builtIn = true;
        addItemInfo(info);
    }
}

void ItemMng::addItemInfo(const CItemInfo& info)
{
    // A new object takes the place of the old pointer, so whoever still holds the old definition
    // keeps it unchanged.
    mItems[info.id] = std::make_shared<CItemInfo>(info);
}

std::shared_ptr<CItemInfo> ItemMng::getItemInfo(int id) const
{
    // Null comes back only while the map lacks kItemNone as well, as before init().
    const auto* item = findValue(mItems, mItems.contains(id) ? id : int{kItemNone});
    return item ? *item : nullptr;
}
