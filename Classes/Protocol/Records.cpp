/*
 * Turns the fixed slot arrays of packed records into lists of the slots in use. Each items() pairs
 * one of two scans, stopping at the first unused slot or skipping past gaps, with its own test of
 * use.
 */
#include "Protocol/Records.h"

#include <algorithm>
#include <iterator>

namespace {

bool hasItem(const ItemPair& pair)
{
    return pair.itemId != kItemNone;
}

bool hasItemAndCount(const ItemPair& pair)
{
    return hasItem(pair) && pair.count != 0;
}

// Item ids 1, 0, 5 under hasItem give one pair here, since the gap ends the list; takeEvery gives
// two.
std::vector<ItemPair> takeWhile(std::span<const ItemPair> slots, bool (*used)(const ItemPair&))
{
    return {slots.begin(), std::ranges::find_if_not(slots, used)};
}

std::vector<ItemPair> takeEvery(std::span<const ItemPair> slots, bool (*used)(const ItemPair&))
{
    std::vector<ItemPair> pairs;
    std::ranges::copy_if(slots, std::back_inserter(pairs), used);
    return pairs;
}

} // namespace

std::vector<ItemPair> ItemInfo::items() const
{
    return takeWhile(contents, hasItem);
}

std::vector<ItemPair> MailDetailInfo::items() const
{
    return takeWhile(attachments, hasItemAndCount);
}

std::vector<ItemPair> CrateClientInfo::items() const
{
    return takeWhile(rewards, hasItem);
}

std::vector<ItemPair> SignInClientInfo::items() const
{
    return takeWhile(rewards, hasItem);
}

std::vector<ItemPair> VIPClientInfo::items() const
{
    return takeEvery(rewards, hasItemAndCount);
}

std::vector<ItemPair> LevelUpClientInfo::items() const
{
    return takeEvery(rewards, hasItem);
}

std::vector<ItemPair> StoreItem::items() const
{
    // The item id is not tested, so a counted slot without an item is kept.
    return takeEvery(contents, [](const ItemPair& pair) { return pair.count != 0; });
}
