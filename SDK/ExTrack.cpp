#include "SDK/ExTrack.h"

#include "Config/Channel.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "SDK/AdConfig.h"
#include "SDK/ExAdjust.h"
#include "SDK/ThirdSDK.h"

namespace {

constexpr double kCentsPerDollar = 100;

} // namespace

void ExTrack::Init(bool)
{
    const auto& adjust = AdConfig::Get()->adjust;
    if (adjust.use)
        ExAdjust::Get()->init(adjust.id);
}

void ExTrack::Buy(double amount, std::string, double, unsigned long)
{
    const std::string& event = AdConfig::Get()->adjust.buyEvent;
    if (event.empty())
        return;
    if (Channel::is(Channel::kIosFanti, Channel::kGplay1, Channel::kGplay2))
        ExAdjust::Get()->logBuy(amount / kCentsPerDollar, "USD", event);
    else
        ExAdjust::Get()->logBuy(amount, "CNY", event);
}

void ExTrack::LogUser(std::string, int)
{
    const std::string& event = AdConfig::Get()->adjust.loginEvent;
    if (!event.empty())
        ExAdjust::Get()->logEvent(event);
}

void Qh360LogUserInfo(int event)
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    ThirdSDK::Get()->call("qh-log",
                          TextMng::Format("%lld\n%d\n%u\n%s\n%d\n%d", static_cast<long long>(self.score), event,
                                          self.uid, self.getName().c_str(), self.vipLevel, self.level));
}
