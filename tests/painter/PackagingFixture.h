#pragma once

#include "package/Area.h"
#include "package/Package.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

/// A painter's input folder with the settings and start-up file that packaging reads: areas are made from recipes
/// into made/NAME, and packed into out.
class PackagingFixture : public testing::Test {
protected:
    explicit PackagingFixture(bool scrambledPictures)
    {
        mFolder.write("in/settings.json", R"({"packagedDataSeeds": ["0x1234", "0x2345", "0x3456", "0x4567"]})");
        mFolder.write("in/init.json", scrambledPictures ? R"({"image": true})" : R"({"image": false})");
    }

    std::filesystem::path area(const std::string& name, const std::string& recipes)
    {
        painter::makeArea(mFolder.write("in/art/" + name + ".yaml", recipes), mFolder.path("made/" + name));
        return mFolder.path("made/" + name);
    }

    void pack(const std::vector<std::filesystem::path>& areas)
    {
        painter::package(mFolder.path("in"), areas, mFolder.path("out"));
    }

    TempFolder mFolder;
};
