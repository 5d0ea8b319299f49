#include "desktop/DesktopHost.h"
#include "desktop/OwnServer.h"
#include "desktop/System.h"
#include "engine/Application.h"
#include "velk/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int play(desktop::HostOptions options)
{
    if (options.dataFolder.empty())
        options.dataFolder = desktop::defaultDataFolder();

    std::optional<server::LocalServer> ownServer;
    engine::Application application({.title = "Game Hall"});
    desktop::DesktopHost host(application, options);
    const auto startServer = [&](const server::Options& serverOptions) {
        desktop::reportPayments(host.sdk(), ownServer.emplace(serverOptions));
        return ownServer->address();
    };
    const bool launched = options.gateHost.empty()
                              ? desktop::launchOnOwnServer(host, desktop::ownServerOptions(options), startServer)
                              : host.launch();
    if (!launched)
        return EXIT_FAILURE;
    application.run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
try {
    desktop::HostOptions options{.assetsFolder = desktop::defaultAssetsFolder(), .openLink = desktop::openWithSystem};
    bool verbose = false;

    CLI::App commandLine("Game Hall: casino-style games for play money, against a built-in server or a shared one. "
                         "The mouse is a finger; Escape is the back key.",
                         "gamehall");
    commandLine.add_option("--data", options.dataFolder, "The player's folder (default: ~/.local/share/gamehall)")
        ->type_name("DIR");
    commandLine.add_option("--gate", options.gateHost, "Play on the server behind this gate")->type_name("HOST");
    commandLine.add_option("--init", options.initFile, "Another start-up file: channel, language and server kind")
        ->type_name("FILE");
    commandLine.add_option("--assets", options.assetsFolder, "The packaged assets (default: beside the program)")
        ->type_name("DIR");
    commandLine.add_flag("--verbose", verbose, "Write the game's trace to standard error");
    CLI11_PARSE(commandLine, argc, argv);

    velk::Log::setVerbose(verbose);
    return play(std::move(options));
} catch (const std::exception& error) {
    std::cerr << "gamehall: " << error.what() << '\n';
    return EXIT_FAILURE;
}
