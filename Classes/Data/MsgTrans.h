/// Copies the packed records of messages into the client's own records.
#pragma once

#include "Data/CItemPair.h"

#include <vector>

struct CasinoBaseInfo;
struct ItemInfo;
struct ItemPair;
struct MailSimpleInfo;
struct PlayerDetailInfo;
struct PlayerSimpleInfo;
struct StoreItem;

class CPlayerDetailInfo;
struct CItemInfo;
struct CRoomBase;
struct CShopData;
struct MailItemData;

/// A copy writes only what its source carries, and appends to the target's lists.
class MsgTrans {
public:
    static void Copy(MailItemData& item, const MailSimpleInfo& info);
    static void Copy(CItemInfo& item, const ItemInfo& info);
    static void Copy(CPlayerDetailInfo& player, const PlayerSimpleInfo& info);
    /// Also stamps the record as fetched now.
    static void Copy(CPlayerDetailInfo& player, const PlayerDetailInfo& info);
    static void Copy(CRoomBase& room, const CasinoBaseInfo& info);
    static void Copy(CShopData& pack, const StoreItem& info);

    static std::vector<CItemPair> ToItems(const std::vector<ItemPair>& pairs);
};
