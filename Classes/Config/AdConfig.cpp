/*
 * Picks the two sharing entries out of the remote "ad" object afresh on each call, so a caller's
 * copy does not follow later changes.
 */
#include "Config/AdConfig.h"

#include "Config/Json.h"
#include "Config/RemoteConfig.h"

namespace {

AdShare readShare(const Json::Value& ads, std::string_view name)
{
    const Json::Value& entry = Json::member(ads, name);
    return {Json::flag(entry, "use"), Json::text(entry, "share_text")};
}

} // namespace

AdConfig AdConfig::Get()
{
    const Json::Value& ads = RemoteConfig::Get()->getValue("ad");
    return {readShare(ads, "facebook"), readShare(ads, "umeng")};
}
