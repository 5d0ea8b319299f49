/// gamehall-drive: plays scripts against the real client, with no window, as fast as it can.

#include "ScriptRunner.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

namespace fs = std::filesystem;

namespace {

/// Mesa's software rasteriser, which draws where there is no GPU, takes its number of threads from this.
constexpr const char* kRasteriserThreads = "LP_NUM_THREADS";

// Owns a fresh folder for as long as the object lives: the constructor makes it under the system's
// temporary path, and the destructor deletes it with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() : mPath(fs::temp_directory_path() / "gamehall-drive-XXXXXX")
    {
        // `mkdtemp` replaces the six X's in the buffer itself, so afterwards `mPath` holds the
        // real name.
        if (!mkdtemp(mPath.data()))
            throw drive::Failure("cannot make " + mPath);
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The overload with an error code does not throw, which matters because an exception
        // leaving a destructor would end the program.
        fs::remove_all(mPath, ignored);
    }

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

fs::path programFolder()
{
    // The link names the running binary, so the assets and the failure folder are found whatever
    // the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Writes the session's log and a screenshot under the script's name without its extension, so
// `a/buy.txt` leaves `buy.log` and `buy.png`. It needs a live session, and a later failure of the
// same name replaces the files.
void keepEvidence(drive::Session& session, const fs::path& script)
{
    const fs::path folder = programFolder() / "failures";
    fs::create_directories(folder);
    const std::string stem = folder / (script == "-" ? "stdin" : script.stem());
    // The stream is a temporary that closes at the end of this statement, so the log is written
    // out before the screenshot is tried.
    std::ofstream(stem + ".log") << session.witness().log();
    session.application().saveScreenshot(stem + ".png");
    std::cerr << "See " << stem << ".png and .log\n";
}

// Runs the scripts in one session, so each starts from the state the one before it left, and the
// first failure ends the run. The options are a copy because the data folder may be filled in
// here.
bool play(drive::Options options, const std::vector<std::string>& scripts)
{
    // Declared before the session so that it is destroyed after it: the folder is still there
    // while the session shuts down and while the exit work runs.
    std::optional<TemporaryFolder> scratch;
    if (options.host.dataFolder.empty())
        options.host.dataFolder = scratch.emplace().path();

    // Lives outside the session's block, as the work is taken from the session but runs only once
    // the session is destroyed. A failed script returns earlier and runs none of it.
    std::vector<std::function<void()>> exitWork;
    {
        drive::Session session(options);
        drive::ScriptRunner runner(session);
        for (const std::string& script : scripts) {
            try {
                runner.run(script);
            } catch (const drive::Failure& failure) {
                std::cerr << failure.what() << '\n';
                keepEvidence(session, script);
                return false;
            }
        }
        exitWork = session.takeExitWork();
    }
    try {
        for (const auto& work : exitWork)
            work();
    } catch (const drive::Failure& failure) {
        std::cerr << "at exit: " << failure.what() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    drive::Options options;
    options.host.assetsFolder = programFolder() / "assets";
    // Starts from the default frame size, so leaving out --size changes nothing; "800x600" is
    // split at the "x" into 800 and 600.
    std::pair<int, int> size{options.frameSize.width, options.frameSize.height};
    std::vector<std::string> scripts;
    std::optional<int> rasteriserThreads;

    CLI::App app("Plays scripts against Game Hall with no window. docs/scripted-play.md lists the commands.");
    app.add_option("--seed", options.seed, "The same seed gives the same run");
    app.add_option("--data", options.host.dataFolder, "The data folder; a fresh temporary one by default");
    app.add_option("--init", options.host.initFile, "Another start-up file")->check(CLI::ExistingFile);
    app.add_option("--gate", options.host.gateHost, "Play against the server at this host, in real time");
    app.add_option("--size", size, "The screen in pixels")->delimiter('x')->type_name("WxH")->allow_extra_args(false);
    app.add_flag("--draw", options.draw, "Draw every frame, not only screenshots");
    app.add_option("--threads", rasteriserThreads,
                   "Draw on this many threads of the software rasteriser, as a phone's four cores would; 0 draws on "
                   "the main thread alone. By default it takes one a processor")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--folder-taken", options.folderTaken,
                 "Start as a second game on the data folder, whose accounts another game's server holds");
    app.add_option("--withhold", options.withheldGroups,
                   "Leave this resource group out of the client's packaged assets");
    app.add_option("SCRIPT", scripts, "Played one after another; - is standard input")->required();
    // This macro returns from `main` itself on a bad argument or a request for help, so nothing
    // below it runs then.
    CLI11_PARSE(app, argc, argv);
    options.frameSize = {size.first, size.second};
    // The software rasteriser reads its own setting when the GL context is made, which is at the first drawn frame.
    if (rasteriserThreads)
        setenv(kRasteriserThreads, std::to_string(*rasteriserThreads).c_str(), 1);

    try {
        // The exit status is 0 only if the scripts and the exit work all succeed. Errors that
        // `play` does not handle, such as one from the file system, are reported below.
        return play(options, scripts) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
