/// The bridge with a fake Java side behind it, and the log kept for reading.
#pragma once

#include "support/DocumentFolder.h"
#include "support/FakeJava.h"
#include "support/NextFrame.h"
#include "velk/Log.h"

#include <gmock/gmock.h>

class BridgeFixture : public testing::Test {
protected:
    using Texts = FakeJava::Texts;
    using Calls = std::vector<Texts>;

    BridgeFixture()
    {
        velk::Log::setSink([this](auto, auto, std::string_view line) { mLog.append(line).append("\n"); });
    }

    ~BridgeFixture() override { velk::Log::setSink(nullptr); }

    /// A callback that notes its name, followed by the text it gets.
    auto noting(std::string name)
    {
        return [this, name](const auto&... text) { mHeard.push_back((name + ... + text)); };
    }

    DocumentFolder mDocuments;
    FakeJava mJava;
    Texts mHeard;
    std::string mLog;
};
