#include "desktop/OwnServer.h"

#include "shared/android/Device.h"

namespace desktop {
namespace {

/// These leave it to the client to have the purchase verified.
const std::set<std::string> kSilentStores = {"gp-pay", "tencent-pay"};

} // namespace

server::Options ownServerOptions(const HostOptions& host)
{
    return {.dataFolder = std::filesystem::path(host.dataFolder) / server::kPlayersServerFolder,
            .assetsFolder = host.assetsFolder};
}

void reportPayments(SdkStandIn& sdk, server::LocalServer& server)
{
    sdk.setPaymentObserver([&server](const std::string& command, const std::string&) {
        if (!kSilentStores.contains(command))
            server.confirmPayment(Zorv::GetDeviceID());
    });
}

} // namespace desktop
