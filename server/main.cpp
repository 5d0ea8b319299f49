/// gamehall-server: the game server and its gate on their own, so that several clients can share rooms.

#include "server/LocalServer.h"
#include "velk/DataHome.h"
#include "velk/Log.h"
#include "velk/Settings.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

/// Blocks the signals that end the server, in this thread and in every thread that it starts afterwards.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

// The whole body is a try block, so a failure to read the settings or start the server ends in one
// line on standard error and a failing exit code.
int main(int argc, char** argv)
try {
    // The link leads to the running program itself, so the default assets are found whatever the
    // working directory is.
    server::Options options{.address = "127.0.0.1",
                            .assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"};
    bool verbose = false;

    CLI::App commandLine("Game Hall's game server and gate. Join it with: gamehall --gate ADDRESS", "gamehall-server");
    commandLine.add_option("--listen", options.address, "The address to listen on")
        ->type_name("ADDRESS")
        ->capture_default_str();
    commandLine
        .add_option("--data", options.dataFolder,
                    "Where accounts and avatars are kept (default: those of the player's own game, in "
                    "~/.local/share/gamehall/server)")
        ->type_name("DIR");
    commandLine.add_option("--assets", options.assetsFolder, "The packaged assets (default: beside the program)")
        ->type_name("DIR");
    commandLine.add_flag("--verbose", verbose, "Write the trace to standard error");
    // Returns from main after --help or a bad option, before anything has been started.
    CLI11_PARSE(commandLine, argc, argv);

    if (options.dataFolder.empty())
        options.dataFolder = std::filesystem::path(velk::userDataFolder("gamehall")) / server::kPlayersServerFolder;
    velk::Log::setVerbose(verbose);
    velk::Settings::install(velk::Settings::load(options.assetsFolder / "settings.json"));

    // Must come before the server: a thread started earlier would not have the signals blocked,
    // and one delivered there would end the process without any cleanup.
    const sigset_t stopSignals = blockStopSignals();
    const server::LocalServer server(options);
    std::cout << "Listening on " << server.address() << std::endl;

    // A signal that came during the start is still pending and is taken at once. Returning then
    // destroys the server, which shuts it down.
    int received = 0;
    sigwait(&stopSignals, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "gamehall-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
