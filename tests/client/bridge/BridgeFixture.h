/// The bridge with a fake Java side behind it, and the log kept for reading.
#pragma once

#include "support/DocumentFolder.h"
#include "support/FakeJava.h"
#include "support/Listener.h"
#include "support/NextFrame.h"
#include "velk/Log.h"

#include <gmock/gmock.h>

class BridgeFixture : public testing::Test, protected Listener {
protected:
    using Texts = FakeJava::Texts;
    using Calls = std::vector<Texts>;

    BridgeFixture()
    {
        velk::Log::setSink([this](auto, auto, std::string_view line) { mLog.append(line).append("\n"); });
    }

    ~BridgeFixture() override { velk::Log::setSink(nullptr); }

    DocumentFolder mDocuments;
    FakeJava mJava;
    std::string mLog;
};
