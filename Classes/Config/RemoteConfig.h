/// The settings that the gate publishes for this channel, fetched anew at every start of the game.
#pragma once

#include "Config/GlobalTime.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ActivityConfig {
    /// Only activities that are on are shown.
    bool state = false;
    std::string key;
    std::string name;
    std::string info;
    std::string action;
    std::string url;
    /// The page opens in the system's browser.
    bool outside = false;
    int type = 0;
    std::string open;
    /// Seconds since 1970; both 0 for an activity without a time limit.
    int64_t timeBegin = 0;
    int64_t timeEnd = 0;
};

/// One list of the rank dialog.
struct CRankConfig {
    int id = 0;
    std::string name;
    std::string vname;
};

/// One tab of the rank dialog.
struct CRankConfigM {
    std::string name;
    bool mark = false;
    std::vector<CRankConfig> list;
};

/// How often the player may chat; the chat cache applies it.
struct ChatSendLimit {
    int freqLimit = 0;
    int freqLimitTime = 0;
    int sameLimit = 0;
    int sameLimitTime = 0;
};

/// A customer-service contact.
struct ServiceData {
    std::string name;
    std::string value;
};

/// The login background's say in whether the notice opens by itself.
class NoticeCtrl {
public:
    static bool shouldShowAuto() { return true; }
    static void refresh() {}
};

/// Public fields are copies of the document's keys of the same name. Main thread only.
class RemoteConfig {
public:
    /// Do not keep the pointer: a restart replaces the instance.
    static RemoteConfig* Get();
    static void Reset();
    ~RemoteConfig();

    /// Fetches the document, blocking, and reads it. False only when nothing arrived.
    bool init();
    /// Reads a document in place of the one before. Text that is no JSON object leaves every key at its default.
    void read(std::string_view text);
    void loadChatConfig();

    bool getBoolValue(const char* key, bool fallback) const;
    std::string getStringValue(const char* key) const;
    int getIntValue(const char* key) const;
    /// A null value when there is no such key; Config/Json.h has the tools to read it.
    const rapidjson::Value& getValue(std::string_view key) const;

    const std::vector<CRankConfigM>& getRankConfig() const { return mRankGroups; }
    const std::vector<ActivityConfig>& getActConfigs() const { return mActivities; }
    /// Never empty: without contacts in the document, those of the settings stand in.
    const std::vector<ServiceData>& getService();

    /// The game kinds that the lobby offers, in order.
    const std::vector<int>& getGameAccess() const { return mGameKinds; }
    void setGameAccess(std::vector<int> gameKinds) { mGameKinds = std::move(gameKinds); }

    bool shouldShowNotice(int64_t now) const;
    /// Switches k_tovramelina off for the rest of this start when `now` is outside its daily window.
    void checkTovramelina(int64_t now);
    bool useIPayModule(int64_t now) const;

    /// The activity that the lobby opens by itself; -1 for none.
    int mAutoActIndex = -1;

    /// The client is too old: the update page replaces the login.
    bool k_client_new = false;
    /// The server is down for maintenance.
    bool k_server_fix = false;
    /// The edition that goes straight to the fishing game; see checkTovramelina().
    bool k_tovramelina = false;
    bool k_vip_hide = false;
    /// Compliance mode: game advice on the login page, no VIP or newbie offers, no robots.
    bool k_banhao = false;
    /// No store anywhere. It also switches off the lobby's four store buttons.
    bool k_no_store = false;
    bool chat_use = false;
    /// Only when "chat_config" gives all four limits; the chat cache keeps its own otherwise.
    std::optional<ChatSendLimit> chat_config;
    bool avatar_use = false;
    bool notice_auto = false;
    bool tickets_use = false;
    bool web_pay_use = false;
    bool more_game_use = false;
    bool more_game_pop = false;
    /// The lobby's buttons and pop-ups; "yinhang" is the bank and "mcard" the month card.
    bool lob_act = false;
    bool lob_box = false;
    bool lob_bag = false;
    bool lob_mail = false;
    bool lob_rank = false;
    bool lob_vip = false;
    bool lob_friend = false;
    bool lob_newbie = false;
    bool lob_vip_store = false;
    bool lob_shop = false;
    bool lob_mcard_pop = false;
    bool lob_yinhang = false;
    bool lob_mcard = false;
    bool lob_pray = false;
    /// Players' cities are shown.
    bool z_city_use = false;
    bool z_fish_no_robot = false;
    bool z_use_aibei_pay = false;
    bool z_use_weibei_pay = false;
    bool z_real_name = false;
    /// Ask useIPayModule(), which also minds the daily window.
    bool use_ipay = false;

    /// The new client package, and the app's store page.
    std::string k_pkg_url;
    std::string k_app_url;
    std::string k_client_version;
    /// The game server, as host:port.
    std::string k_server_ip;
    std::string k_server_version;
    std::string k_server_update_tips;
    std::string k_client_update_tips;
    /// Where resource groups are downloaded from.
    std::string k_remote_src_url;
    std::string k_login_notice;
    std::string u_charge_help_url;
    std::string u_rank_help_url;
    std::string u_privacy_url;
    std::string u_agreement_url;
    std::string u_achieve_url;
    /// The address of the chat word list.
    std::string chat_filter;
    std::string avatar_url;
    std::string notice_url;
    std::string tickets_tips;
    std::string web_pay_url;
    std::string more_game_url;
    std::string mol_url;

    /// How many purchase problems a player may report in a day.
    int z_charge_feedback = 0;

    /// Seconds since 1970.
    TimeRange notice_time;
    /// Seconds of the day, in UTC.
    TimeRange k_tovramelina_duration;
    TimeRange ipay_duration;

private:
    RemoteConfig();

    void readRankGroups();
    void readActivities();
    void readGameKinds();
    void readContacts();
    void readPlainKeys();

    std::unique_ptr<rapidjson::Document> mDocument;
    std::vector<int> mGameKinds;
    std::vector<ServiceData> mContacts;
    std::vector<CRankConfigM> mRankGroups;
    std::vector<ActivityConfig> mActivities;
};
