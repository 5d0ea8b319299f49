/// gamehall-bench: runs the named benchmarks, or all the quick ones.

#include "Benchmarks.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

namespace {

struct Benchmark {
    const char* name;
    const char* summary;
    void (*run)();
    // Rows that leave this out belong to the default run; those with false run only when named.
    bool quick = true;
};

// The order of the rows is the order of running. The accepted names and the help text are both
// built from this table, so a new row needs no change in `main`.
constexpr Benchmark kBenchmarks[] = {
    {"decode", "descrambling and parsing a full player list", bench::decode},
    {"scene", "updating and visiting 2,000 sprites that each run an action", bench::scene},
    {"sprites", "drawing 1,000 large sprites, and then 10,000 small ones, through the scene graph against raw GL",
     bench::sprites},
    {"labels",
     "laying out a caption, and chat lines of the game's two languages and of many scripts, as their texts change",
     bench::labels},
    {"returns", "what each game gives back to the player over a long seeded run", bench::returns, false},
    {"crowds",
     "a player's password logins beside logged-in tourists of 64 addresses, and beside 16 addresses that reconnect as "
     "soon as they are closed, a player's gate requests beside peers of 64 x 4 and 128 x 2 addresses that never "
     "read a large file and 4 x 8 that read it slowly, and a tourist's logins beside request floods, on this build's "
     "server beside the one given with --baseline",
     bench::crowds, false},
    {"renames",
     "renames refused as taken among 100,000 accounts, and the heartbeats behind ten players' renames, "
     "on this build's server beside the one given with --baseline",
     bench::renames, false},
};

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> known;
    std::string listing = "Benchmarks:";
    for (const auto& benchmark : kBenchmarks) {
        known.push_back(benchmark.name);
        listing += "\n  " + known.back() + ": " + benchmark.summary + (benchmark.quick ? "" : " (only by name)");
    }

    CLI::App app("Measures Game Hall and prints `name value` lines.");
    std::vector<std::string> chosen;
    app.add_option("NAME", chosen, "Benchmarks to run; all the quick ones by default")->check(CLI::IsMember(known));
    // The path lands in a variable that the benchmarks share, so it has to be parsed before the
    // first of them runs. A path that is no existing file is refused during parsing.
    app.add_option("--baseline", bench::baselineServer,
                   "The gamehall-server of another build, to measure beside this one")
        ->check(CLI::ExistingFile)
        ->type_name("PROGRAM");
    app.footer(listing);
    // Returns from `main` by itself after `--help` or a bad argument, so the footer must be set
    // before.
    CLI11_PARSE(app, argc, argv);

    try {
        for (const auto& benchmark : kBenchmarks) {
            // Walks the table and not the arguments, so `sprites decode decode` runs decode once
            // and then sprites.
            if (chosen.empty() ? benchmark.quick : std::ranges::count(chosen, benchmark.name) > 0)
                benchmark.run();
        }
    } catch (const std::exception& error) {
        // The first benchmark that throws ends the run: the ones after it are skipped, and the
        // exit code tells a calling script.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
