// What the hub keeps on disk: the stored accounts and the pending order.

#include "Data/LocalAccountsMng.h"
#include "Data/StoreMng.h"
#include "shared/android/SaveRecord.h"
#include "support/ClientFixture.h"
#include "velk/Encrypt01.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

using namespace testing;

namespace {

// Works on the account list of the hub and on its scrambled record, which the tests can open and
// forge with the same seed that the client uses.
class StoredAccounts : public ClientFixture {
protected:
    static constexpr const char* kRecord = "UIKXHRZUI";

    /// The uids count from 1, front to back.
    void list(const std::vector<int>& types)
    {
        // Each added account goes to the front of the list, so they are added from the last to the
        // first. This way uid 1 ends up in front and matches the first type.
        for (size_t uid = types.size(); uid > 0; --uid) {
            LocalAccountItem item{static_cast<uint32_t>(uid), AccType::Tourist, "ann", "A\"nn", "secret"};
            item.setAccountType(types[uid - 1]);
            mAccounts.addAccount(item);
        }
    }

    std::vector<uint32_t> uids()
    {
        std::vector<uint32_t> uids;
        for (int i = 0; i < mAccounts.getAccountsCount(); ++i)
            uids.push_back(mAccounts.getAccount(i).uid);
        return uids;
    }

    std::vector<uint32_t> uidsAfterRestart()
    {
        // The reset drops the list in memory and reads the record again, so anything that was not
        // saved is gone.
        mHub.init();
        return uids();
    }

    LocalAccountsMng& mAccounts = mHub.getAccountsMng();
    const velk::Encrypt01<char, velk::Random> mScrambler{velk::Settings::current().storedAccountsSeed};
};

class PendingOrder : public ClientFixture {
protected:
    static constexpr const char* kRecord = "shop990011";

    auto orderAfterRestart()
    {
        mStore.init();
        return std::tuple(mStore.orderId(), mStore.shopIndex(), mStore.token(), mStore.state());
    }

    StoreMng& mStore = *StoreMng::Get();
};

} // namespace

TEST_F(StoredAccounts, TheFirstThreeOfOurOwnSurviveARestart)
{
    list({1, 7, 0, 1, 0});
    mAccounts.save();
    // Types 1 and 0 are ours and 7 is not, so uid 2 is left out. Uids 1, 3 and 4 fill the three
    // places, and uid 5 would be the fourth.
    EXPECT_THAT(uidsAfterRestart(), ElementsAre(1, 3, 4));
    EXPECT_THAT(mAccounts.getAccount(0), FieldsAre(1, AccType::Own, "ann", "A\"nn", "secret"));

    // The higher index goes first, so that the lower one still means the same account. The record
    // read below has changed without a call of save, so deleting writes it too.
    EXPECT_TRUE(mAccounts.deleteAccount(2));
    EXPECT_TRUE(mAccounts.deleteAccount(1));
    std::vector<char> record = Zorv::Load(kRecord);
    mScrambler.decode(record.data(), record.size());
    EXPECT_EQ(std::string(record.begin(), record.end()),
              R"({"users":[{"uid":1,"acc":"ann","type":1,"token":"secret","nick":"A\"nn"}]})");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(mDocuments.path(kRecord)).permissions(), perms::owner_read | perms::owner_write);

    // Type 2 is not one of ours either, so saving now leaves an empty record.
    mAccounts.getAccount(0).setAccountType(2);
    mAccounts.save();
    EXPECT_THAT(uidsAfterRestart(), IsEmpty());
}

TEST_F(StoredAccounts, ADamagedRecordGivesWhatCanBeTrusted)
{
    // Accounts of a foreign type are left out one by one, but an entry that is not an object ends
    // the reading, which loses uid 2 in the second row. Fields of the wrong type fall back to
    // their defaults, hence an account with uid 0. A document that is broken or has no array of
    // users gives nothing, and the accounts of the previous row must be gone as well.
    const std::pair<std::string, std::vector<uint32_t>> cases[] = {
        {R"({"users":[{"uid":1,"type":2},{"uid":2,"type":7},{"uid":3,"type":1}]})", {3}},
        {R"({"users":[{"uid":1},5,{"uid":2}]})", {1}},
        {R"({"users":[{"uid":"1","acc":4,"type":[],"token":null,"nick":{}}]})", {0}},
        {R"({"users":{"uid":1}})", {}},
        {R"({"users":[{"uid":1})", {}},
        {"[1]", {}}};
    // Each row is copied because the scrambler works in place. The trace is set before that, while
    // the text is still readable.
    for (auto [json, expected] : cases) {
        SCOPED_TRACE(json);
        mScrambler.encode(json.data(), json.size());
        Zorv::Save(kRecord, json.data(), json.size());
        EXPECT_EQ(uidsAfterRestart(), expected);
    }
    // This is written past Zorv::Save, so even the outer form of the record is wrong.
    mDocuments.write(kRecord, "not a record at all");
    EXPECT_THAT(uidsAfterRestart(), IsEmpty());
}

TEST_F(StoredAccounts, IndexesOutsideTheListAreRefused)
{
    list({0, 1, 2});
    // Index 0 is already in front, so selecting it is refused just like an index past the end.
    // Selecting moves an account to the front and leaves the order of the others.
    EXPECT_FALSE(mAccounts.selectAccount(0));
    EXPECT_FALSE(mAccounts.selectAccount(3));
    EXPECT_FALSE(mAccounts.deleteAccount(-1));
    EXPECT_TRUE(mAccounts.selectAccount(2));
    EXPECT_THAT(uids(), ElementsAre(3, 1, 2));

    // An index outside the list gives a spare account. Writing to it must not show up in the next
    // such answer.
    mAccounts.getAccount(5).uid = 9;
    EXPECT_THAT(mAccounts.getAccount(-1), FieldsAre(0, AccType::Other, "", "", ""));
    mAccounts.cleanOther();
    EXPECT_THAT(uids(), ElementsAre(1, 2));
}

TEST_F(PendingOrder, APaidReceiptOutlivesRestartsAndNewOrdersUntilItIsVerified)
{
    using enum StoreMng::State;
    // The order number needs more than 32 bits, which both the memory and the record must hold. An
    // order without a receipt counts as finished, so a new one may take its place.
    ASSERT_TRUE(mStore.updateOrder(5'000'000'000, 3));
    EXPECT_THAT(orderAfterRestart(), FieldsAre(5'000'000'000, 3, "", Ordered));
    EXPECT_TRUE(mStore.isFinished());

    // With the receipt the order is paid and blocks any new one until it is verified. The line
    // break in the receipt must survive the record.
    ASSERT_TRUE(mStore.updateToken("{\"r\":1}\nsign"));
    EXPECT_FALSE(mStore.updateOrder(6, 4));
    EXPECT_THAT(orderAfterRestart(), FieldsAre(5'000'000'000, 3, "{\"r\":1}\nsign", Paid));
    EXPECT_FALSE(mStore.isFinished());

    ASSERT_TRUE(mStore.updateResult(true));
    EXPECT_THAT(orderAfterRestart(), FieldsAre(_, _, _, Verified));
    // A verified order gives way. The new one starts again at state 1 with an empty token, so
    // nothing of the old receipt stays on disk.
    ASSERT_TRUE(mStore.updateOrder(6, 4));
    const std::vector<char> record = Zorv::Load(kRecord);
    EXPECT_EQ(std::string(record.begin(), record.end()), R"({"o":6,"i":4,"s":1,"t":""})");
}

TEST_F(PendingOrder, ADamagedRecordCountsAsNone)
{
    // One fault is enough to refuse the whole record: a state out of range, a missing or mistyped
    // field, text after the end, or no object at all. Nothing is taken over in part.
    for (const std::string json :
         {R"({"o":1,"i":2,"s":5,"t":""})", R"({"o":1,"i":2,"s":-1,"t":""})", R"({"o":1,"i":2,"s":2})",
          R"({"o":"1","i":2,"s":2,"t":""})", R"({"o":1,"i":2,"s":2,"t":""}x)", "[]", ""}) {
        // The token offered before each row must not show in what the restart gives.
        mStore.updateToken("receipt");
        Zorv::Save(kRecord, json.data(), json.size());
        EXPECT_THAT(orderAfterRestart(), FieldsAre(0, 0, "", StoreMng::State::None)) << json;
    }
}

TEST_F(PendingOrder, AFailedSaveIsReportedAndKeptInMemory)
{
    // A directory in the place of the record makes the save fail. The order stays in memory all
    // the same, so the caller learns of the failure from the result alone.
    std::filesystem::create_directory(mDocuments.path(kRecord));
    EXPECT_FALSE(mStore.updateOrder(1, 2));
    EXPECT_EQ(mStore.orderId(), 1);
}
