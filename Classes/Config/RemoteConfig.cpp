#include "Config/RemoteConfig.h"

#include "Config/Json.h"
#include "Config/LocalConfig.h"
#include "Config/TextMng.h"
#include "velk/Log.h"
#include "velk/Settings.h"

namespace {

template <typename T>
struct CopiedKey {
    const char* name;
    T RemoteConfig::*field;
};

constexpr CopiedKey<bool> kFlagKeys[] = {
    {"k_client_new", &RemoteConfig::k_client_new},
    {"k_server_fix", &RemoteConfig::k_server_fix},
    {"k_tovramelina", &RemoteConfig::k_tovramelina},
    {"k_vip_hide", &RemoteConfig::k_vip_hide},
    {"k_banhao", &RemoteConfig::k_banhao},
    {"k_no_store", &RemoteConfig::k_no_store},
    {"chat_use", &RemoteConfig::chat_use},
    {"avatar_use", &RemoteConfig::avatar_use},
    {"notice_auto", &RemoteConfig::notice_auto},
    {"tickets_use", &RemoteConfig::tickets_use},
    {"web_pay_use", &RemoteConfig::web_pay_use},
    {"more_game_use", &RemoteConfig::more_game_use},
    {"more_game_pop", &RemoteConfig::more_game_pop},
    {"lob_act", &RemoteConfig::lob_act},
    {"lob_box", &RemoteConfig::lob_box},
    {"lob_bag", &RemoteConfig::lob_bag},
    {"lob_mail", &RemoteConfig::lob_mail},
    {"lob_rank", &RemoteConfig::lob_rank},
    {"lob_vip", &RemoteConfig::lob_vip},
    {"lob_friend", &RemoteConfig::lob_friend},
    {"lob_newbie", &RemoteConfig::lob_newbie},
    {"lob_vip_store", &RemoteConfig::lob_vip_store},
    {"lob_shop", &RemoteConfig::lob_shop},
    {"lob_mcard_pop", &RemoteConfig::lob_mcard_pop},
    {"lob_yinhang", &RemoteConfig::lob_yinhang},
    {"lob_mcard", &RemoteConfig::lob_mcard},
    {"lob_pray", &RemoteConfig::lob_pray},
    {"z_city_use", &RemoteConfig::z_city_use},
    {"z_fish_no_robot", &RemoteConfig::z_fish_no_robot},
    {"z_use_aibei_pay", &RemoteConfig::z_use_aibei_pay},
    {"z_use_weibei_pay", &RemoteConfig::z_use_weibei_pay},
    {"z_real_name", &RemoteConfig::z_real_name},
    {"use_ipay", &RemoteConfig::use_ipay},
};

constexpr CopiedKey<std::string> kTextKeys[] = {
    {"k_pkg_url", &RemoteConfig::k_pkg_url},
    {"k_app_url", &RemoteConfig::k_app_url},
    {"k_client_version", &RemoteConfig::k_client_version},
    {"k_server_ip", &RemoteConfig::k_server_ip},
    {"k_server_version", &RemoteConfig::k_server_version},
    {"k_server_update_tips", &RemoteConfig::k_server_update_tips},
    {"k_client_update_tips", &RemoteConfig::k_client_update_tips},
    {"k_remote_src_url", &RemoteConfig::k_remote_src_url},
    {"k_login_notice", &RemoteConfig::k_login_notice},
    {"u_charge_help_url", &RemoteConfig::u_charge_help_url},
    {"u_rank_help_url", &RemoteConfig::u_rank_help_url},
    {"u_privacy_url", &RemoteConfig::u_privacy_url},
    {"u_agreement_url", &RemoteConfig::u_agreement_url},
    {"u_achieve_url", &RemoteConfig::u_achieve_url},
    {"chat_filter", &RemoteConfig::chat_filter},
    {"avatar_url", &RemoteConfig::avatar_url},
    {"notice_url", &RemoteConfig::notice_url},
    {"tickets_tips", &RemoteConfig::tickets_tips},
    {"web_pay_url", &RemoteConfig::web_pay_url},
    {"more_game_url", &RemoteConfig::more_game_url},
    {"mol_url", &RemoteConfig::mol_url},
};

std::unique_ptr<RemoteConfig> instance;

/// Both ends are outside. A window may wrap over midnight; one that ends where it starts is the whole day.
bool isInDailyWindow(TimeRange window, int64_t time)
{
    const int64_t start = window.start % kSecondsPerDay;
    const int64_t end = window.end % kSecondsPerDay;
    const int64_t second = time % kSecondsPerDay;
    if (start == end)
        return true;
    return start < end ? start < second && second < end : start < second || second < end;
}

} // namespace

RemoteConfig* RemoteConfig::Get()
{
    if (!instance)
        instance.reset(new RemoteConfig);
    return instance.get();
}

void RemoteConfig::Reset()
{
    instance.reset();
}

RemoteConfig::RemoteConfig() : mDocument(std::make_unique<rapidjson::Document>()) {}

RemoteConfig::~RemoteConfig() = default;

bool RemoteConfig::init()
{
    const std::string text = LocalConfig::GetGateConfig(LocalConfig::mChosenGateURL);
    velk::Log::Verbose(velk::kTraceTag, "remote-config read %d", static_cast<int>(text.size()));
    if (text.empty())
        return false;
    read(text);
    return true;
}

void RemoteConfig::read(std::string_view text)
{
    *mDocument = Json::parseObject(text);
    // What comes from the document stands for it alone, also where one is read over another.
    mRankGroups.clear();
    mActivities.clear();
    mAutoActIndex = -1;
    mGameKinds.clear();
    mContacts.clear();
    readRankGroups();
    readActivities();
    readGameKinds();
    readContacts();
    readPlainKeys();
    loadChatConfig();
}

void RemoteConfig::readRankGroups()
{
    for (const Json::Value& tab : Json::elements(getValue("f_rank2"))) {
        if (!tab.IsObject())
            break;
        const Json::Value& entries = Json::member(tab, "list");
        if (!entries.IsArray())
            continue;

        CRankConfigM group{Json::text(tab, "name"), Json::flag(tab, "mark")};
        for (const Json::Value& entry : entries.GetArray()) {
            const Json::Value& id = Json::member(entry, "id");
            if (id.IsNumber())
                group.list.push_back(
                    {Json::toInt(id), Json::text(entry, "name", "NONAME"), Json::text(entry, "vname")});
        }
        mRankGroups.push_back(std::move(group));
    }
}

void RemoteConfig::readActivities()
{
    for (const auto& [key, entry] : Json::members(getValue("f_activity"))) {
        if (!entry.IsObject())
            continue;
        const TimeRange time = Global::GetTime(Json::text(entry, "time"));
        const ActivityConfig activity{.state = Json::flag(entry, "state"),
                                      .key = key.GetString(),
                                      .name = Json::text(entry, "name"),
                                      .info = Json::text(entry, "info"),
                                      .action = Json::text(entry, "action"),
                                      .url = Json::text(entry, "url"),
                                      .outside = Json::flag(entry, "outside"),
                                      .type = Json::integer(entry, "type"),
                                      .open = Json::text(entry, "open"),
                                      .timeBegin = time.start,
                                      .timeEnd = time.end};
        if (mAutoActIndex < 0 && Json::flag(entry, "auto") && !activity.url.empty() && !activity.outside)
            mAutoActIndex = static_cast<int>(mActivities.size());
        mActivities.push_back(activity);
    }
}

void RemoteConfig::readGameKinds()
{
    for (const Json::Value& kind : Json::elements(getValue("k_game_list"))) {
        if (kind.IsInt())
            mGameKinds.push_back(kind.GetInt());
    }
}

void RemoteConfig::readContacts()
{
    for (const Json::Value& contact : Json::elements(getValue("f_service"))) {
        const Json::Value& name = Json::member(contact, "name");
        const Json::Value& value = Json::member(contact, "value");
        if (name.IsString() && value.IsString())
            mContacts.push_back({name.GetString(), value.GetString()});
    }
}

void RemoteConfig::readPlainKeys()
{
    for (const auto& key : kFlagKeys)
        this->*key.field = getBoolValue(key.name, false);
    for (const auto& key : kTextKeys)
        this->*key.field = getStringValue(key.name);

    z_charge_feedback = getIntValue("z_charge_feedback");
    notice_time = Global::GetTime(getStringValue("notice_time"));
    k_tovramelina_duration = Global::GetDayDuration(getStringValue("k_tovramelina_duration"));
    ipay_duration = Global::GetDayDuration(getStringValue("ipay_duration"));

    if (k_no_store)
        lob_shop = lob_newbie = lob_vip_store = lob_vip = false;
}

void RemoteConfig::loadChatConfig()
{
    const auto limit = [this](const char* name) { return GetInt(Json::member(getValue("chat_config"), name)); };
    try {
        chat_config =
            ChatSendLimit{limit("freq_limit"), limit("freq_limit_time"), limit("same_limit"), limit("same_limit_time")};
    } catch (int) {
        chat_config.reset();
    }
}

bool RemoteConfig::getBoolValue(const char* key, bool fallback) const
{
    return Json::flag(*mDocument, key, fallback);
}

std::string RemoteConfig::getStringValue(const char* key) const
{
    return Json::text(*mDocument, key);
}

int RemoteConfig::getIntValue(const char* key) const
{
    return Json::integer(*mDocument, key);
}

const rapidjson::Value& RemoteConfig::getValue(std::string_view key) const
{
    return Json::member(*mDocument, key);
}

const std::vector<ServiceData>& RemoteConfig::getService()
{
    const auto& settings = velk::Settings::current();
    if (mContacts.empty())
        mContacts = {{TextMng::get("ServiceQQ"), settings.serviceQQ},
                     {TextMng::get("ServiceEmail"), settings.serviceEmail}};
    return mContacts;
}

bool RemoteConfig::shouldShowNotice(int64_t now) const
{
    return notice_auto && (notice_time.start == 0 || (notice_time.start < now && now < notice_time.end));
}

void RemoteConfig::checkTovramelina(int64_t now)
{
    k_tovramelina = k_tovramelina && isInDailyWindow(k_tovramelina_duration, now);
}

bool RemoteConfig::useIPayModule(int64_t now) const
{
    const bool hasWindow = ipay_duration.start != 0 || ipay_duration.end % kSecondsPerDay != 0;
    return use_ipay && hasWindow && isInDailyWindow(ipay_duration, now);
}
