#include "Config/LocalSave.h"

#include "Config/Json.h"
#include "shared/android/Alert.h"
#include "shared/android/SaveRecord.h"

namespace {

constexpr const char* kRecordName = "localsave.json";

Json::Value referTo(const std::string& text)
{
    return Json::Value(rapidjson::StringRef(text.data(), text.size()));
}

std::string copyOf(const Json::Value& text)
{
    return {text.GetString(), text.GetStringLength()};
}

} // namespace

LocalSave* LocalSave::Get()
{
    static velk::RunSingleton<LocalSave> instance;
    return instance.get();
}

void LocalSave::load()
{
    const std::vector<char> record = Zorv::Load(kRecordName);
    const auto document = Json::parseObject({record.data(), record.size()});
    for (const auto& [key, value] : document.GetObject()) {
        if (value.IsString())
            mTexts.try_emplace(copyOf(key), copyOf(value));
        else if (value.IsNumber())
            mIntegers.try_emplace(copyOf(key), Json::toInt64(value));
    }
}

void LocalSave::save() const
{
    try {
        rapidjson::Document document(rapidjson::kObjectType);
        for (const auto& [key, number] : mIntegers)
            document.AddMember(referTo(key), Json::Value(number), document.GetAllocator());
        for (const auto& [key, text] : mTexts)
            document.AddMember(referTo(key), referTo(text), document.GetAllocator());

        const std::string record = Json::write(document);
        Zorv::Save(kRecordName, record.data(), record.size());
    } catch (...) {
        Zorv::ShowAlert("Error", "Cannot save account info!");
    }
}

int64_t LocalSave::get(const std::string& key) const
{
    const auto entry = mIntegers.find(key);
    return entry == mIntegers.end() ? 0 : entry->second;
}

void LocalSave::set(const std::string& key, int64_t value)
{
    mIntegers[key] = value;
    save();
}
