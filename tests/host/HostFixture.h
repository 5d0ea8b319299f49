/// The desktop host around the client's bridge, with no window and no game launched.
#pragma once

#include "desktop/DesktopHost.h"
#include "engine/Application.h"
#include "support/Listener.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

class HostFixture : public testing::Test, protected Listener {
protected:
    HostFixture()
    {
        mFolder.write("assets/settings.json", "{}");
        mHost.emplace(mApplication, options());
    }

    desktop::HostOptions options()
    {
        const auto openLink = [this](const std::string& link) {
            mOpened.push_back(link);
            return true;
        };
        return {.dataFolder = mFolder.path("data"), .assetsFolder = mFolder.path("assets"), .openLink = openLink};
    }

    /// Enough frames for any answer to pass from the host through the bridge.
    void settle()
    {
        for (int frame = 0; frame < 4; ++frame)
            mApplication.runFrame(1.0f / 30, false);
    }

    void press(int button)
    {
        ASSERT_TRUE(mHost->alert());
        ASSERT_TRUE(mHost->alert()->press(button));
        settle();
    }

    TempFolder mFolder;
    engine::Application mApplication{{.offscreen = true}};
    std::optional<desktop::DesktopHost> mHost;
    std::vector<std::string> mOpened;
};
