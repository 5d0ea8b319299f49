/*
 * Runs the avatar cache against a fake Java side that serves pictures by address and a temporary
 * documents directory. A request made with loadIcon is answered from the index at once or left to
 * the load thread, which fetches the picture, writes it to disk and then indexes it. The tests
 * therefore queue requests before they start the thread and poll until the last one has arrived.
 * Uploading is checked separately through the recorded Java call.
 */
#include "Config/Const.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Data/AvatarMng.h"
#include "shared/android/Files.h"
#include "support/ClientFixture.h"
#include "velk/Encoders.h"
#include "velk/Settings.h"

using namespace testing;
using namespace std::string_literals;

namespace {

class Avatars : public ClientFixture {
protected:
    Avatars()
    {
        RemoteConfig::Get()->avatar_url = "http://gate/";
        std::filesystem::create_directory(mDocuments.path("img_avatar"));
    }

    // The thread has to stop here, while the base class members it works with, such as the fake
    // Java side and the documents directory, still exist. They are destroyed after this body has
    // run.
    ~Avatars() override { mAvatars.stopLoadThread(); }

    // The decoder undoes itself, so the same call also produces the scrambled form.
    static std::string scrambled(std::string bytes)
    {
        Const::Decoder(bytes.data(), bytes.size());
        return bytes;
    }

    void serve(int uid, const std::string& picture)
    {
        mJava.serve("http://gate/src/" + std::to_string(uid), velk::Base64Encoder::Encode(scrambled(picture)));
    }

    // Polls with the request itself, since loadIcon both asks for a picture and tells whether it
    // is there.
    bool arrives(uint32_t uid, int version)
    {
        return eventually([&] { return mAvatars.loadIcon(uid, version); });
    }

    AvatarMng& mAvatars = *AvatarMng::Get();
};

} // namespace

TEST_F(Avatars, OnlyPicturesThatReachedTheDiskAreIndexed)
{
    // Three requests are made to fail in different ways: a directory blocks the file of 4, the
    // answer for 5 holds no picture, and nothing is served for 3.
    serve(2, "two");
    serve(4, "unwritable");
    std::filesystem::create_directory(mDocuments.path("img_avatar/__avatar_4.jpg"));
    mJava.serve("http://gate/src/5", "=");
    serve(9, "nine");

    for (const uint32_t uid : {9, 2, 5, 4, 3})
        EXPECT_FALSE(mAvatars.loadIcon(uid, 1));
    // A second request for 2 before the thread starts replaces the version asked for, so the index
    // below holds 7 and not 1.
    EXPECT_FALSE(mAvatars.loadIcon(2, 7));
    mAvatars.startLoadThread();
    // The fetches run in ascending uid order, as the digits collected at the end show. Once 9 is
    // there, the failing ones have been tried as well.
    ASSERT_TRUE(arrives(9, 1));

    EXPECT_TRUE(mAvatars.loadIcon(2, AvatarMng::kAnyVersion));
    for (const uint32_t uid : {3, 4, 5})
        EXPECT_FALSE(mAvatars.loadIcon(uid, 1)) << uid;
    EXPECT_EQ(mDocuments.read("img_avatar/__avatar_2.jpg"), scrambled("two"));
    // The index is a row of little-endian 32-bit pairs of uid and version: 2 with 7, then 9 with
    // 1. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(mDocuments.read("img_avatar/data"), "\2\0\0\0\7\0\0\0\11\0\0\0\1\0\0\0"s);

    // A new version is fetched anew, and the failures are not.
    Locz::Get()->image = false;
    EXPECT_FALSE(mAvatars.loadIcon(9, 2));
    ASSERT_TRUE(arrives(9, 2));
    // With image off the picture is stored decoded, whereas the file of 2 above was stored as it
    // was delivered.
    EXPECT_EQ(mDocuments.read("img_avatar/__avatar_9.jpg"), "nine");
    std::string fetched;
    for (const auto& call : mJava.calls(Zorv::Java::kGetDataOfURL))
        fetched += call[0].back();
    EXPECT_EQ(fetched, "234599");
}

TEST_F(Avatars, TheIndexOfAnEarlierRunIsKnownAtOnce)
{
    // Two whole pairs, 7 with version 3 and 8 with version 1, are followed by a lone uid 9. The
    // half pair is ignored. No picture files are needed, because the index alone answers.
    mDocuments.write("img_avatar/data", "\7\0\0\0\3\0\0\0\10\0\0\0\1\0\0\0\11\0\0\0"s);
    mAvatars.startLoadThread();
    EXPECT_TRUE(mAvatars.loadIcon(7, 3));
    EXPECT_TRUE(mAvatars.loadIcon(8, AvatarMng::kAnyVersion));
    EXPECT_FALSE(mAvatars.loadIcon(9, AvatarMng::kAnyVersion));
    EXPECT_FALSE(mAvatars.loadIcon(7, 4));
}

TEST_F(Avatars, AnUploadIsSignedAndReportsItsFailure)
{
    velk::Settings settings;
    settings.avatarSalt = "salt";
    velk::Settings::install(settings);
    const std::vector<char> picture = {'a', 'b', 'c'};

    // Without an answer from the Java side the upload fails. With one, an empty picture is still
    // refused.
    EXPECT_FALSE(mAvatars.upload(42, picture));
    mJava.returns(Zorv::Java::kPostData, "ok"s);
    EXPECT_FALSE(mAvatars.upload(42, {}));
    EXPECT_TRUE(mAvatars.upload(42, picture));

    // The key is the digest of the Base64 text, the uid and the salt joined in that order. The
    // salt itself is not sent.
    const std::string key = Zorv::GetMD5("YWJj42salt", 10);
    EXPECT_THAT(mJava.calls(Zorv::Java::kPostData).back(),
                ElementsAre("page=0&data=YWJj&key=" + key + "&uid=42", "http://gate/upload.php"));
}
