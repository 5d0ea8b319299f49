/// A client that has just signed in: the packaged English texts, a fresh hub and a connection, but no scene.
#pragma once

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "support/DocumentFolder.h"
#include "support/FakeJava.h"
#include "support/FakeServer.h"
#include "support/Folders.h"
#include "velk/Clock.h"

#include <gmock/gmock.h>

class ClientFixture : public testing::Test {
protected:
    static constexpr uint32_t kSelfUid = 1001;

    ClientFixture()
    {
        engine::files::setAssetsFolder(packagedAssetsFolder());
        TextMng* texts = TextMng::getShared();
        texts->init(engine::files::read("text/text.csv").value());
        texts->setLangIndex(TextMng::kEnglish);
        texts->setMissingKeyObserver([](std::string_view key) { ADD_FAILURE() << "no text for " << key; });

        mHub.init();
        mHub.connected = true;
        mSelf.uid = kSelfUid;
    }

    DocumentFolder mDocuments;
    FakeJava mJava;
    velk::ManualClock mClock;
    FakeServer mServer;
    DataMng& mHub = *DataMng::Get();
    CPlayerDetailInfo& mSelf = *mHub.self;
};
