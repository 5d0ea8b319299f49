/*
 * Checks the device calls against a fake Java side: what is asked of Java, what is remembered, and
 * which request gets an answer. Answers to pictures and places arrive through Callbacks and reach
 * the game's callback only on the next frame, so the tests step a frame before they look at
 * mHeard.
 */
#include "client/bridge/BridgeFixture.h"

#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "shared/android/Net.h"
#include "velk/Exception.h"

using namespace Zorv;
using namespace testing;

using Device = BridgeFixture;

TEST_F(Device, IdIsAskedOnceAndNeverLogged)
{
    mJava.returns(Java::kGetDeviceID, "s3cret");
    EXPECT_EQ(GetDeviceID(), "s3cret");
    EXPECT_EQ(GetDeviceID(), "s3cret");
    EXPECT_THAT(mJava.calls(Java::kGetDeviceID), SizeIs(1));

    ShowAlert("Refused", "device s3cret is blocked");
    EXPECT_EQ(mJava.alerts(), (Calls{{"Refused", "device s3cret is blocked"}}));
    // The dialog shows the message in full; only the log has the id taken out.
    EXPECT_THAT(mLog, AllOf(HasSubstr("is blocked"), Not(HasSubstr("s3cret"))));
}

TEST_F(Device, NullIdIsKeptWhileTheImeiIsAskedAgain)
{
    // Java has no answers yet, and the empty device id is remembered. "late" therefore never
    // shows, while the IMEI is asked for again and gives "35".
    EXPECT_EQ(GetDeviceID() + GetIMEI(), "");
    mJava.returns(Java::kGetDeviceID, "late");
    mJava.returns(Java::kGetIMEI, "35");
    EXPECT_EQ(GetDeviceID() + GetIMEI(), "35");
}

TEST_F(Device, PictureGoesOnceToTheNewestRequest)
{
    const auto request = [&](int camera, std::string name) {
        const auto note = [this, name](bool ok, std::vector<char> bytes) {
            mHeard.push_back(name + (ok ? " got " : " failed") + std::string(bytes.begin(), bytes.end()));
        };
        SelectImage(camera, note, 80, 60);
    };
    const std::string picture = mDocuments.write("picture", "JPEG");

    // A camera value of 1 takes a photo and 0 opens the picture choice. The second request
    // replaces the first, whose callback never runs.
    request(1, "first");
    request(0, "second");
    EXPECT_EQ(mJava.calls(Java::kTakePhoto), (Calls{{"80", "60"}}));
    EXPECT_EQ(mJava.calls(Java::kSelectImage), (Calls{{"80", "60"}}));
    Callbacks::OnSelectResult(picture);
    // The first result used up the request, so this one has nobody to go to.
    Callbacks::OnSelectResult(picture);
    EXPECT_THAT(mHeard, IsEmpty());
    nextFrame();

    // No path, an empty file and a missing file each count as a failure, with no bytes.
    for (const std::string& path : {std::string(), mDocuments.write("empty", ""), mDocuments.path("missing")}) {
        request(0, "next");
        Callbacks::OnSelectResult(path);
        nextFrame();
    }
    EXPECT_THAT(mHeard, ElementsAre("second got JPEG", "next failed", "next failed", "next failed"));
}

TEST_F(Device, EmptyLocationFallsBackOnTheIpLookup)
{
    SetLocationGate("127.0.0.1:2004");
    mJava.serve("http://127.0.0.1:2004/location/ip?ak=", R"({"content":{"address_detail":{"city":"Lyon"}}})");
    mJava.returns(Java::kLocate, true);
    // The first place is passed on as it is, percent sign included. The empty one makes the game
    // ask the gate, which answers Lyon. "unasked" comes after the request has been answered and is
    // dropped.
    for (const char* place : {"100%s Oslo", ""}) {
        EXPECT_TRUE(GetCity(noting("")));
        Callbacks::OnLocateResult(place);
        Callbacks::OnLocateResult("unasked");
        nextFrame();
    }
    EXPECT_THAT(mHeard, ElementsAre("100%s Oslo", "Lyon"));
}

TEST_F(Device, BackActionMayRemoveItself)
{
    EXPECT_FALSE(Callbacks::onBack());
    SetOnBackAction([] {
        // Replaces the action while it is running, so the running one must stay alive until it
        // returns.
        SetOnBackAction(nullptr);
        return true;
    });
    EXPECT_TRUE(Callbacks::onBack());
    EXPECT_FALSE(Callbacks::onBack());
}

TEST_F(Device, MissingMethodsThrowExceptForTheExit)
{
    // Without a Java side the requests throw "Nil", while exitGame only writes to the log.
    engine::setJavaSide(nullptr);
    const std::function<void()> requests[] = {[] { GetDeviceID(); },
                                              [] { GetIMEI(); },
                                              [] { copyPasteBoard("x"); },
                                              [] { GetCity(nullptr); },
                                              [] { SelectImage(0, nullptr, 1, 1); },
                                              [] { ShowAlert("a", "b"); }};
    for (const auto& request : requests)
        EXPECT_THAT(request, ThrowsMessage<velk::Exception>(StrEq("Nil")));

    exitGame();
    EXPECT_THAT(mLog, HasSubstr("ExitGame error"));
}
