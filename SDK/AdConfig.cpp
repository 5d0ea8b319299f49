#include "SDK/AdConfig.h"

#include "Config/Json.h"
#include "Config/RemoteConfig.h"

namespace {

/// Leaves the field as it is unless the member is a string.
void takeText(const Json::Value& source, std::string_view name, std::string& field)
{
    field = Json::text(source, name, field.c_str());
}

void loadSharing(const Json::Value& source, AdConfig::Sharing& sharing)
{
    if (!source.IsObject())
        return;
    sharing.use = Json::flag(source, "use");
    takeText(source, "share_text", sharing.shareText);
}

} // namespace

AdConfig* AdConfig::Get()
{
    static AdConfig instance;
    return &instance;
}

bool AdConfig::init()
{
    loadChartboost();
    loadAdjust();
    loadFacebook();
    return true;
}

const Json::Value& AdConfig::getTopValue(std::string name)
{
    return Json::member(RemoteConfig::Get()->getValue("ad"), name);
}

void AdConfig::loadChartboost()
{
    const Json::Value& source = getTopValue("chartboost");
    chartboost.use = Json::flag(source, "use", chartboost.use);
    takeText(source, "id", chartboost.id);
    takeText(source, "key", chartboost.key);
}

void AdConfig::loadAdjust()
{
    const Json::Value& source = getTopValue("adjust");
    if (!source.IsObject())
        return;
    adjust.use = Json::flag(source, "use");
    takeText(source, "id", adjust.id);
    adjust.buyEvent = Json::text(source, "buy");
    adjust.loginEvent = Json::text(source, "login");
}

void AdConfig::loadFacebook()
{
    loadSharing(getTopValue("facebook"), facebook);
}

void AdConfig::loadUM()
{
    loadSharing(getTopValue("umeng"), umeng);
}
