/// A running scene with an assets folder of its own, for tests that write the files they load.
#pragma once

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "support/StageTest.h"
#include "support/TempFolder.h"

class MediaTest : public StageTest {
protected:
    MediaTest() { engine::files::setAssetsFolder(assets.path()); }

    ~MediaTest() override
    {
        engine::audio::shutDown();
        engine::textures::removeAll();
    }

    /// A PNG of one white pixel.
    void writePicture(const std::string& name) const
    {
        constexpr char kBytes[] =
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
            "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xff\xff\x3f"
            "\x00\x05\xfe\x02\xfe\x0d\xef\x46\xb8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
        assets.write(name, {kBytes, sizeof kBytes - 1});
    }

    /// Takes the faults out, and expects that there is one and that it names the file.
    void expectFaultAbout(const std::string& file)
    {
        EXPECT_THAT(std::exchange(faults, {}), testing::ElementsAre(testing::HasSubstr(file)));
    }

    TempFolder assets;
};
