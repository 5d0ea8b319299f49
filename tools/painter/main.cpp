/*
 * The command line of the painter: it reads the options, then makes one recipe file's assets,
 * packages made folders or draws contact sheets. An exception from a job ends as one message on
 * the error stream and exit code 1.
 */
#include "package/Area.h"
#include "package/Package.h"
#include "picture/ContactSheet.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <malloc.h>

int main(int argc, char** argv)
{
    std::filesystem::path sources = "assets";
    std::filesystem::path recipes;
    std::filesystem::path output;
    std::vector<std::filesystem::path> areas;
    painter::ContactSheet sheet;

    CLI::App app("Makes Game Hall's pictures, sounds and models from recipes, and packages them.");
    app.add_option("--sources", sources, "The folder of recipes and texts")->capture_default_str();
    app.add_option("output", output, "Where the result goes")->required();
    // Exactly one option of this group must be given, which the choice of job further down relies
    // on.
    auto* job = app.add_option_group("Jobs")->require_option(1);
    const auto* make = job->add_option("--make", recipes, "Make one recipe file's assets")->check(CLI::ExistingFile);
    // Accepts no folders at all, which packages just the texts and settings.
    job->add_option("--package", areas, "Package these made folders with the texts and settings")->expected(0, -1);
    auto* look = job->add_option("--sheet", sheet.area, "Draw a contact sheet of SOURCES/art/AREA*.yaml");
    app.add_option("--only", sheet.only, "Keep to the names in which this regular expression is found")->needs(look);
    app.add_option("--zoom", sheet.zoom, "Enlarge or reduce the sheet's pictures")
        ->check(CLI::PositiveNumber)
        ->needs(look);
    app.add_option("--language", sheet.language, "Paint the captions that are given per language in this one")
        ->needs(look);
    CLI11_PARSE(app, argc, argv);

    // Layers come and go by the thousand; getting their pixels from the kernel each time costs a third of the run.
    constexpr int kKeptBytes = 32 << 20;
    // Blocks below 32 MiB now come from the heap, and up to 256 MiB of freed memory at its top is
    // kept for reuse.
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, 8 * kKeptBytes);

    try {
        // An empty argument counts as no folder.
        std::erase(areas, "");
        // An option tests true when it was given; with neither of these two, the job must be
        // --package.
        if (*make)
            painter::makeArea(recipes, output);
        else if (*look)
            for (const auto& page : sheet.write(sources, output))
                std::cout << page.string() << '\n';
        else
            painter::package(sources, areas, output);
    } catch (const std::exception& error) {
        std::cerr << "painter: error: " << error.what() << '\n';
        return 1;
    }
}
