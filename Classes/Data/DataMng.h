/// The data hub: everything that the client knows of the signed-in player and the hall. Main thread only.
#pragma once

#include "Data/AchieveMng.h"
#include "Data/BagMng.h"
#include "Data/ChatMng.h"
#include "Data/CommonInfoMng.h"
#include "Data/CrateDataMng.h"
#include "Data/FriendsMng.h"
#include "Data/GameMng.h"
#include "Data/ItemMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/LocalAccountsMng.h"
#include "Data/MailMng.h"
#include "Data/MyPersonalData.h"
#include "Data/PlayerCache.h"
#include "Data/PrayDataMng.h"
#include "Data/RankMng.h"
#include "Data/RedPkgMng.h"
#include "Data/ShopItemMng.h"
#include "Data/SignInData.h"
#include "Data/SnatchData.h"
#include "Data/StateMng.h"
#include "Data/TicketsMng.h"
#include "Data/VipMng.h"

/// Screens and message handlers read and write the members directly.
class DataMng {
public:
    static DataMng* Get();

    DataMng(const DataMng&) = delete;
    DataMng& operator=(const DataMng&) = delete;

    /// Resets the hub, at every start and restart of the game. It needs the text table.
    bool init();

    LocalAccountsMng& getAccountsMng() { return accounts; }
    bool isItemCanUse(const std::shared_ptr<CItemInfo>& item) const;

    /// The signed-in player. It is the same object for the life of the process.
    const std::shared_ptr<CPlayerDetailInfo> self = std::make_shared<CPlayerDetailInfo>();
    PlayerCache players{self};
    LocalAccountsMng accounts;
    MyPersonalData personalData;

    std::vector<SignInData> signInDays;
    /// The index of the day that signing in would claim.
    int signInDay = 0;
    bool canSignIn = false;

    GameMng games;
    ItemMng items;
    BagMng bag;
    CrateDataMng crates;
    VipMng vip;
    LevelUpInfoMng levelUpInfo;
    CommonInfoMng commonInfo;
    ShopItemMng shop;
    TicketsMng tickets;
    SnatchData snatch;
    AchieveMng achievements;
    StateMng state;

    MailMng mail;
    ChatMng chat;
    RedPkgMng redPkgs;
    FriendsMng friends;
    RankMng ranks;
    PrayDataMng prayers;
    /// Rich-text documents that wait for the notice bar, oldest first.
    std::deque<std::string> topTexts;

    /// The connection to the game server is up.
    bool connected = false;
    /// The notice about a poor connection is in force, until the next frame arrives.
    bool poorNet = false;

private:
    DataMng() = default;
};
