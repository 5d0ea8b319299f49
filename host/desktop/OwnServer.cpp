#include "desktop/OwnServer.h"

#include "AppDelegate.h"
#include "Config/TextMng.h"
#include "engine/Application.h"
#include "server/storage/DamagedFile.h"
#include "server/storage/FolderLock.h"
#include "shared/android/Device.h"
#include "velk/Exception.h"
#include "velk/Log.h"

namespace desktop {
namespace {

/// These leave it to the client to have the purchase verified.
const std::set<std::string> kSilentStores = {"gp-pay", "tencent-pay"};

enum DamageChoice : int { kStartAfresh, kQuit };

constexpr const char* kLogTag = "host";

/// What stands between a damaged database and a game on a new one.
struct FreshStart {
    DesktopHost& host;
    server::Options options;
    ServerMaker makeServer;

    std::filesystem::path database() const { return options.dataFolder / server::kDatabaseFile; }
};

void quit()
{
    engine::Application::get().quit();
}

/// Nothing more can be done here: the player reads why, and the game ends.
void endWith(const std::string& reason)
{
    velk::Log::Error(kLogTag, "%s", reason.c_str());
    new AlertDialog(TextMng::get("DatabaseDamagedTitle"), TextMng::getFmt("DatabaseNoFreshStart_S", reason),
                    {TextMng::get("DatabaseQuit")}, [](int) { quit(); });
}

void launchOnNewDatabase(const FreshStart& start)
{
    try {
        start.host.useGate(start.makeServer(start.options));
        if (!start.host.launch())
            quit();
    } catch (const std::exception& error) {
        endWith(error.what());
    }
}

void startAfresh(const FreshStart& start)
{
    std::filesystem::path kept;
    try {
        kept = server::setAsideDamaged(start.database());
    } catch (const std::exception& error) {
        return endWith(error.what());
    }
    velk::Log::Verbose(kLogTag, "The damaged database is kept as %s.", kept.c_str());
    new AlertDialog(TextMng::get("DatabaseKeptTitle"),
                    TextMng::getFmt("DatabaseKept_S_S", kept.filename().string(), kept.parent_path().string()),
                    {TextMng::get("Okay")}, [start](int) { launchOnNewDatabase(start); });
}

void askAboutDamage(FreshStart start)
{
    showHallBeforeLaunch();
    const std::filesystem::path database = start.database();
    auto* question = new AlertDialog(
        TextMng::get("DatabaseDamagedTitle"),
        TextMng::getFmt("DatabaseDamaged_S_S", database.filename().string(), database.parent_path().string()),
        {TextMng::get("DatabaseStartAfresh"), TextMng::get("DatabaseQuit")}, [start](int button) {
            if (button == kStartAfresh)
                startAfresh(start);
            else
                quit();
        });
    question->setCancelButton(kQuit);
}

/// A player who started the game from a menu has no terminal to read.
void sayFolderTaken(const server::Options& options)
{
    showHallBeforeLaunch();
    auto* refusal = new AlertDialog(TextMng::get("ServerFolderTakenTitle"),
                                    TextMng::getFmt("ServerFolderTaken_S", options.dataFolder.string()),
                                    {TextMng::get("DatabaseQuit")}, [](int) { quit(); });
    refusal->setCancelButton(0);
}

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

bool launchOnOwnServer(DesktopHost& host, server::Options options, ServerMaker makeServer)
{
    std::string address;
    try {
        address = makeServer(options);
    } catch (const velk::Exception& error) {
        if (error.code() != server::kDamagedDatabase && error.code() != server::kFolderTaken)
            throw;
        velk::Log::Error(kLogTag, "%s", error.what());
        if (error.code() == server::kFolderTaken)
            sayFolderTaken(options);
        else
            askAboutDamage({host, std::move(options), std::move(makeServer)});
        return true;
    }
    host.useGate(address);
    return host.launch();
}

} // namespace desktop
