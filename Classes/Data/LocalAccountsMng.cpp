/*
 * Keeps the account list in memory and stores it on the device as scrambled JSON. load() decodes
 * the record, parses it and drops accounts of the type Other; save() filters the list, writes it
 * as JSON and encodes it. Additions, reordering and changes made through getAccount() stay in
 * memory until save() runs, while deleteAccount() saves by itself.
 */
#include "Data/LocalAccountsMng.h"

#include "Config/Json.h"
#include "Data/Lookup.h"
#include "shared/android/SaveRecord.h"
#include "velk/Encoders.h"
#include "velk/Encrypt01.h"
#include "velk/Log.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

constexpr const char* kRecordName = "UIKXHRZUI";
constexpr size_t kMaxSavedAccounts = 3;

velk::Encrypt01<char, velk::Random> scrambler()
{
    // Built anew from the seed setting for each use. Loading needs the seed that the record was
    // saved with.
    return velk::Encrypt01<char, velk::Random>(velk::Settings::current().storedAccountsSeed);
}

LocalAccountItem readAccount(const Json::Value& user)
{
    LocalAccountItem item;
    item.uid = static_cast<uint32_t>(Json::integer(user, "uid"));
    item.setAccountType(Json::integer(user, "type"));
    item.account = Json::text(user, "acc");
    item.token = Json::text(user, "token");
    item.nickname = Json::text(user, "nick");
    return item;
}

std::string writeAccounts(const std::vector<LocalAccountItem>& accounts)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    const auto writeNumber = [&](const char* key, int number) { writer.Key(key) && writer.Int(number); };
    const auto writeText = [&](const char* key, const std::string& text) {
        writer.Key(key) && writer.String(text.c_str());
    };

    writer.StartObject();
    writer.Key("users");
    writer.StartArray();
    for (const LocalAccountItem& item : accounts) {
        writer.StartObject();
        // A uid above 2147483647 is stored as a negative number, and the cast in readAccount()
        // restores it: 4294967295 is written as -1 and read back as 4294967295.
        writeNumber("uid", static_cast<int>(item.uid));
        writeText("acc", item.account);
        writeNumber("type", static_cast<int>(item.type));
        writeText("token", item.token);
        writeText("nick", item.nickname);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

} // namespace

void LocalAccountItem::setAccountType(int kind)
{
    // The enum can hold any int, so the cast may come before the check: 7 ends up as Other. A
    // stored account with such a type is therefore dropped by load().
    type = static_cast<AccType>(kind);
    if (type != AccType::Tourist && type != AccType::Own)
        type = AccType::Other;
}

void LocalAccountsMng::load()
{
    velk::Log::Verbose(velk::kTraceTag, "%s read", "load");
    mAccounts.clear();

    std::vector<char> record = Zorv::Load(kRecordName);
    if (record.empty())
        return;
    scrambler().decode(record.data(), record.size());

    const rapidjson::Document document = Json::parseObject(velk::asText(record));
    for (const Json::Value& user : Json::elements(Json::member(document, "users"))) {
        // The first element that is not an object ends the reading; the accounts before it are
        // kept.
        if (!user.IsObject())
            break;
        mAccounts.push_back(readAccount(user));
    }
    cleanOther();
    velk::Log::Verbose(velk::kTraceTag, "End Accounts Load %d", getAccountsCount());
}

void LocalAccountsMng::save() const
{
    std::vector<LocalAccountItem> saved;
    for (const LocalAccountItem& item : mAccounts) {
        // Accounts of the type Other take up none of the three places: from Other, Own, Tourist,
        // Own, Own the items at 1, 2 and 3 are saved.
        if (item.type != AccType::Other && saved.size() < kMaxSavedAccounts)
            saved.push_back(item);
    }

    std::string record = saved.empty() ? "" : writeAccounts(saved);
    scrambler().encode(record.data(), record.size());
    if (!Zorv::Save(kRecordName, record.data(), record.size()))
        velk::Log::Error(velk::kErrorTag, "cannot save the stored accounts");
}

LocalAccountItem& LocalAccountsMng::getAccount(int index)
{
    if (hasIndex(mAccounts, index))
        return mAccounts[index];

    // An earlier caller may have written to it.
    mNoAccount = {};
    // A default item is a Tourist, so the type has to be set each time after the reset.
    mNoAccount.type = AccType::Other;
    return mNoAccount;
}

bool LocalAccountsMng::selectAccount(int index)
{
    if (index == 0 || !hasIndex(mAccounts, index))
        return false;
    const auto chosen = mAccounts.begin() + index;
    // The accounts that stood before the chosen one move back by one and keep their order: index 2
    // of A, B, C, D gives C, A, B, D.
    std::rotate(mAccounts.begin(), chosen, chosen + 1);
    return true;
}

bool LocalAccountsMng::deleteAccount(int index)
{
    if (!hasIndex(mAccounts, index))
        return false;
    mAccounts.erase(mAccounts.begin() + index);
    // This writes the whole list, so earlier changes that were not yet saved are stored too.
    save();
    return true;
}

void LocalAccountsMng::cleanOther()
{
    std::erase_if(mAccounts, [](const LocalAccountItem& item) { return item.type == AccType::Other; });
}
