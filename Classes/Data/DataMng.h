/// The data hub: everything that the client knows of the signed-in player and the hall. Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

class AchieveMng;
struct BagMng;
struct ChatMng;
struct CItemInfo;
struct CommonInfoMng;
class CPlayerDetailInfo;
class CrateDataMng;
struct FriendsMng;
class GameMng;
class ItemMng;
struct LevelUpInfoMng;
class LocalAccountsMng;
class MailMng;
struct MyPersonalData;
class PlayerCache;
class PrayDataMng;
class RankMng;
class RedPkgMng;
class ShopItemMng;
struct SignInData;
class SnatchData;
class StateMng;
class TicketsMng;
class VipMng;

/// Screens and message handlers reach each manager through its accessor and include the header of only the managers
/// that they use, so that a change to one manager rebuilds its users and no others.
class DataMng {
public:
    static DataMng* Get();

    DataMng(const DataMng&) = delete;
    DataMng& operator=(const DataMng&) = delete;

    /// Resets the hub, at every start and restart of the game. It needs the text table.
    bool init();

    LocalAccountsMng& getAccountsMng();
    bool isItemCanUse(const std::shared_ptr<CItemInfo>& item) const;

    /// The signed-in player. It is the same object for the life of the process.
    const std::shared_ptr<CPlayerDetailInfo> self;
    PlayerCache& players();
    MyPersonalData& personalData();

    std::vector<SignInData>& signInDays();
    /// The index of the day that signing in would claim.
    int signInDay = 0;
    bool canSignIn = false;

    GameMng& games();
    ItemMng& items();
    BagMng& bag();
    CrateDataMng& crates();
    VipMng& vip();
    LevelUpInfoMng& levelUpInfo();
    CommonInfoMng& commonInfo();
    ShopItemMng& shop();
    TicketsMng& tickets();
    SnatchData& snatch();
    AchieveMng& achievements();
    StateMng& state();

    MailMng& mail();
    ChatMng& chat();
    RedPkgMng& redPkgs();
    FriendsMng& friends();
    RankMng& ranks();
    PrayDataMng& prayers();
    /// Rich-text documents that wait for the notice bar, oldest first.
    std::deque<std::string> topTexts;

    /// The connection to the game server is up.
    bool connected = false;
    /// The notice about a poor connection is in force, until the next frame arrives.
    bool poorNet = false;

private:
    struct Managers;

    DataMng();
    ~DataMng();

    const std::unique_ptr<Managers> mManagers;
};
