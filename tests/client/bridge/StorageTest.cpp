/*
 * Checks saved records and plain files against a real document folder. Records go through Save and
 * Load, which store them in a changed form and reject damaged ones; the plain file functions keep
 * the bytes as they are. The tests also read and write the files directly, to fix the stored
 * format and to cause damage.
 */
#include "client/bridge/BridgeFixture.h"

#include "shared/android/Files.h"
#include "shared/android/SaveRecord.h"

#include <sys/resource.h>

#include <csignal>
#include <numeric>

using namespace Zorv;
using namespace testing;
namespace fs = std::filesystem;

using SaveRecord = BridgeFixture;

TEST_F(SaveRecord, KeepsItsFileFormat)
{
    // Worked out apart from this code, for the default settings.
    const std::string stored("\xD8\xFE\xB2\xE3\x24\x47\x65\x6A", 8);
    // The 4 counts the three letters and the closing zero; the file holds four bytes more than the
    // data.
    ASSERT_TRUE(Save("agree", "ok!", 4));
    // If these bytes change, records already saved on a device can no longer be loaded.
    EXPECT_EQ(mDocuments.read("agree"), stored);
    EXPECT_EQ(fs::status(mDocuments.path("agree")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SaveRecord, ComesBackAsSaved)
{
    // Covers no data, one byte, a length that runs through all 256 byte values, and the largest
    // allowed.
    for (const size_t length : {0ul, 1ul, 300ul, kMaxRecordLength}) {
        std::vector<char> data(length), buffer(length);
        std::iota(data.begin(), data.end(), 0);
        ASSERT_TRUE(Save("record", data.data(), length));
        EXPECT_EQ(Load("record"), data);
        EXPECT_TRUE(Load("record", buffer.data(), length));
        EXPECT_EQ(buffer, data);
    }
}

TEST_F(SaveRecord, DamagedOneIsNotLoaded)
{
    ASSERT_TRUE(Save("good", "data", 4));
    std::string changed = mDocuments.read("good");
    // A single flipped bit is enough to have the record refused.
    changed[0] ^= 1;
    mDocuments.write("changed", changed);
    mDocuments.write("short", "are");
    // As long as the valid record of four bytes, so its length alone cannot give it away.
    mDocuments.write("plain", "aresdata");

    for (const char* name : {"changed", "short", "plain", "missing"}) {
        char buffer[] = "keep";
        EXPECT_THAT(Load(name), IsEmpty()) << name;
        EXPECT_FALSE(Load(name, buffer, 4)) << name;
        // A failed load must leave the caller's buffer untouched.
        EXPECT_STREQ(buffer, "keep");
    }
}

TEST_F(SaveRecord, FailedSaveKeepsTheOldOne)
{
    ASSERT_TRUE(Save("record", "old", 3));
    // One byte over the limit is refused, and the old record stays.
    const std::vector<char> data(kMaxRecordLength + 1);
    EXPECT_FALSE(Save("record", data.data(), data.size()));
    EXPECT_FALSE(Save("no/folder", "new", 3));

    // A limit on file sizes stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write past the limit returns an error instead of ending the
    // process.
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 100 bytes, so it can be raised again afterwards; the 200 bytes
    // saved below do not fit.
    const rlimit small{100, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = Save("record", data.data(), 200);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(saved);
    EXPECT_THAT(Load("record"), ElementsAre('o', 'l', 'd'));
    // Only the record itself may be left, with no half-written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(mDocuments.path()), {}), 1);
}

using PlainFiles = BridgeFixture;

TEST_F(PlainFiles, AreWrittenReadAndDigested)
{
    const std::string text(1'000'000, 'a');
    const std::string digest = "7707d6ae4e027c70eea2a935c2296f21";
    EXPECT_TRUE(CreateDirector(GetDocPath("group")));
    EXPECT_TRUE(SaveDataToFile(GetDocPath("group/file"), text.data(), text.size()));
    // Creating a folder that exists already counts as a failure.
    EXPECT_FALSE(CreateDirector(GetDocPath("group")));
    EXPECT_EQ(GetDataOfDoc("group/file"), text);
    EXPECT_EQ(GetFileMD5(GetDocPath("group/file")), digest);
    EXPECT_EQ(GetMD5(text.data(), text.size()), digest);

    EXPECT_TRUE(SaveDataToFile(GetDocPath("group/file"), nullptr, 0));
    EXPECT_TRUE(IsFileExist(GetDocPath("group/file")));
    // The MD5 of no data at all, so an empty file differs from a missing one, which gives an empty
    // string.
    EXPECT_EQ(GetFileMD5(GetDocPath("group/file")), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(PlainFiles, ReportTheirFailures)
{
    // This device opens normally but fails writes for lack of space, so the error shows only when
    // the data is written out.
    EXPECT_FALSE(SaveDataToFile("/dev/full", "x", 1));
    EXPECT_FALSE(SaveDataToFile(GetDocPath("no/folder"), "x", 1));
    EXPECT_FALSE(CreateDirector(GetDocPath("no/folder")));
    EXPECT_FALSE(IsFileExist(GetDocPath("missing")));
    EXPECT_EQ(GetFileMD5(GetDocPath("missing")), "");
    EXPECT_EQ(GetFileMD5(GetDocPath("")), "");
}
