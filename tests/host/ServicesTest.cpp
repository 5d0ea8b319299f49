#include "host/HostFixture.h"

#include "desktop/System.h"
#include "shared/android/Device.h"
#include "shared/android/Files.h"
#include "shared/android/Net.h"
#include "velk/Settings.h"

#include <SDL_image.h>

#include <thread>

using namespace testing;
namespace fs = std::filesystem;

using HostServices = HostFixture;

TEST_F(HostServices, DeviceIdIsPrivateStableAndDiffersBetweenPlayers)
{
    const std::string id = Zorv::GetDeviceID();
    const std::string file = mFolder.path("data/device-id");
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(desktop::loadOrCreateDeviceId(file), id);
    EXPECT_THAT(desktop::loadOrCreateDeviceId(mFolder.write("damaged", "")), AllOf(SizeIs(32), Ne(id)));
    EXPECT_THROW(desktop::loadOrCreateDeviceId(mFolder.path("no/folder")), std::runtime_error);
}

TEST_F(HostServices, OptionsReplaceTheStartUpFileAndTheGate)
{
    mFolder.write("assets/init.json", "packaged");
    desktop::HostOptions chosen = options();
    chosen.gateHost = "127.1.2.3";
    chosen.initFile = mFolder.write("other.json", "chosen");
    mHost.emplace(mApplication, chosen);
    EXPECT_EQ(Zorv::GetDataOfRes("init.json"), "chosen");
    EXPECT_EQ(velk::Settings::current().overseasGateHost, "127.1.2.3");

    chosen.initFile = mFolder.path("missing.json");
    EXPECT_THROW(mHost.emplace(mApplication, chosen), std::runtime_error);
}

TEST_F(HostServices, AMissingAssetsFolderIsNamedAsSuch)
{
    desktop::HostOptions chosen = options();
    chosen.assetsFolder = mFolder.path("nowhere");
    EXPECT_THAT([&] { mHost.emplace(mApplication, chosen); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no assets folder at " + mFolder.path("nowhere"))));
}

TEST_F(HostServices, LinksAndMailGoToTheOpener)
{
    Zorv::Email::SendMailOutAppTo("help@host?bcc=x", "a&b", "好\n");
    Zorv::Web::OpenLinkInApp("https://host/pay", "*", "", noting("closed"), nullptr);
    settle();
    EXPECT_THAT(mOpened, ElementsAre("mailto:help@host%3Fbcc%3Dx?subject=a%26b&body=%E5%A5%BD%0A", "https://host/pay"));
    EXPECT_THAT(mHeard, IsEmpty());
    press(0);
    EXPECT_THAT(mHeard, ElementsAre("closed"));
}

TEST_F(HostServices, SystemOpenerGetsTheLinkAsOneUntouchedArgument)
{
    const std::string opener = mFolder.write("bin/xdg-open", "#!/bin/sh\necho \"$#:$1\" >\"$0.seen\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    setenv("PATH", mFolder.path("bin").c_str(), true);

    EXPECT_FALSE(desktop::openWithSystem("file:///etc/passwd"));
    ASSERT_TRUE(desktop::openWithSystem("http://host/a b;$(c)'"));
    while (mFolder.read("bin/xdg-open.seen").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(mFolder.read("bin/xdg-open.seen"), "1:http://host/a b;$(c)'\n");

    fs::remove(opener);
    EXPECT_FALSE(desktop::openWithSystem("http://host/"));
}

class HostPictures : public HostFixture {
protected:
    void request(int camera)
    {
        mFound.reset();
        const auto keep = [this](bool found, std::vector<char> bytes) {
            mFound = found;
            mBytes = std::move(bytes);
        };
        Zorv::SelectImage(camera, keep, 80, 80);
    }

    std::optional<bool> mFound;
    std::vector<char> mBytes;
};

TEST_F(HostPictures, PickedOneIsCutToItsMiddleAndScaled)
{
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 900, 300, 0, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect middle{300, 0, 300, 300};
    SDL_FillRect(wide, &middle, 0xFF0000);
    IMG_SavePNG(wide, mFolder.path("wide.png").c_str());
    SDL_FreeSurface(wide);

    request(0);
    mHost->textInput()->submit(mFolder.path("wide.png"));
    settle();
    ASSERT_THAT(mFound, Optional(true));
    SDL_Surface* picked = IMG_Load_RW(SDL_RWFromConstMem(mBytes.data(), mBytes.size()), true);
    ASSERT_TRUE(picked);
    EXPECT_EQ(std::pair(picked->w, picked->h), std::pair(80, 80));
    EXPECT_GT(*static_cast<uint8_t*>(picked->pixels), 240) << "the corner is not red";
    SDL_FreeSurface(picked);
}

TEST_F(HostPictures, EveryFailureIsAnswered)
{
    request(1);
    press(0);
    EXPECT_THAT(mFound, Optional(false));

    request(0);
    mHost->textInput()->submit(mFolder.write("notes.txt", "private"));
    settle();
    press(0);
    EXPECT_THAT(mFound, Optional(false));

    request(0);
    mHost->textInput()->press(desktop::InputDialog::kCancel);
    settle();
    EXPECT_THAT(mFound, Optional(false));
}
