/*
 * Keeps the managers in one private block and hands out references to them, so that screens and
 * message handlers work on the same state. The block is built once, together with the hub, and is
 * never replaced. init() loads the accounts and resets the other managers in place, so a reference
 * taken from an accessor stays valid across a restart of the game.
 */
#include "Data/DataMng.h"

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

/// The managers in the order in which they are built and reset.
struct DataMng::Managers {
    // The player cache shares ownership of the hub's own player, so both see the same object.
    explicit Managers(std::shared_ptr<CPlayerDetailInfo> self) : players(std::move(self)) {}

    LocalAccountsMng accounts;
    std::vector<SignInData> signInDays;
    MailMng mail;
    ChatMng chat;
    GameMng games;
    ItemMng items;
    CrateDataMng crates;
    BagMng bag;
    VipMng vip;
    RankMng ranks;
    TicketsMng tickets;
    RedPkgMng redPkgs;
    LevelUpInfoMng levelUpInfo;
    CommonInfoMng commonInfo;
    StateMng state;
    ShopItemMng shop;
    SnatchData snatch;
    AchieveMng achievements;
    FriendsMng friends;
    MyPersonalData personalData;
    PrayDataMng prayers;
    PlayerCache players;
};

// Members are built in the order of their declaration, not of this list: self has to stay declared
// before mManagers, which is built from it.
DataMng::DataMng() : self(std::make_shared<CPlayerDetailInfo>()), mManagers(std::make_unique<Managers>(self)) {}

// Defined here because unique_ptr needs the complete Managers type to delete it, and the header
// only declares that type.
DataMng::~DataMng() = default;

DataMng* DataMng::Get()
{
    // Built at the first call, and the managers with it; their contents still wait for init().
    static DataMng instance;
    return &instance;
}

bool DataMng::init()
{
    connected = false;
    poorNet = false;

    Managers& m = *mManagers;
    m.accounts.load();
    m.signInDays.clear();
    m.mail.init();
    m.chat.init();
    m.games.initGame();
    m.items.init();
    m.crates.init();
    m.bag.init();
    m.vip.levels.clear();
    m.ranks.init();
    m.tickets.init();
    m.redPkgs.init();
    m.levelUpInfo.gifts.clear();
    m.commonInfo.init();
    m.state.init();
    topTexts.clear();
    m.shop.init();
    m.snatch.init();
    m.achievements.init();
    m.friends.init();
    m.personalData.init();
    m.prayers.init();
    m.players.init();
    // Clears the player's fields but keeps the object, so the player cache and others that hold
    // the pointer need not fetch it again.
    self->reset();
    return true;
}

// The item must not be null. A VIP level equal to the one needed is enough.
bool DataMng::isItemCanUse(const std::shared_ptr<CItemInfo>& item) const
{
    return self->vipLevel >= item->vipLevelNeeded;
}

LocalAccountsMng& DataMng::getAccountsMng()
{
    return mManagers->accounts;
}
PlayerCache& DataMng::players()
{
    return mManagers->players;
}
MyPersonalData& DataMng::personalData()
{
    return mManagers->personalData;
}
std::vector<SignInData>& DataMng::signInDays()
{
    return mManagers->signInDays;
}
GameMng& DataMng::games()
{
    return mManagers->games;
}
ItemMng& DataMng::items()
{
    return mManagers->items;
}
BagMng& DataMng::bag()
{
    return mManagers->bag;
}
CrateDataMng& DataMng::crates()
{
    return mManagers->crates;
}
VipMng& DataMng::vip()
{
    return mManagers->vip;
}
LevelUpInfoMng& DataMng::levelUpInfo()
{
    return mManagers->levelUpInfo;
}
CommonInfoMng& DataMng::commonInfo()
{
    return mManagers->commonInfo;
}
ShopItemMng& DataMng::shop()
{
    return mManagers->shop;
}
TicketsMng& DataMng::tickets()
{
    return mManagers->tickets;
}
SnatchData& DataMng::snatch()
{
    return mManagers->snatch;
}
AchieveMng& DataMng::achievements()
{
    return mManagers->achievements;
}
StateMng& DataMng::state()
{
    return mManagers->state;
}
MailMng& DataMng::mail()
{
    return mManagers->mail;
}
ChatMng& DataMng::chat()
{
    return mManagers->chat;
}
RedPkgMng& DataMng::redPkgs()
{
    return mManagers->redPkgs;
}
FriendsMng& DataMng::friends()
{
    return mManagers->friends;
}
RankMng& DataMng::ranks()
{
    return mManagers->ranks;
}
PrayDataMng& DataMng::prayers()
{
    return mManagers->prayers;
}
