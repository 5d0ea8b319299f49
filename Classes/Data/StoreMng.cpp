/*
 * Carries one purchase from order to receipt to result, writing the whole order to a local JSON
 * record at each step. updateOrder starts it, updateToken makes it Paid and updateResult ends it;
 * on the next start init reads the record back, so a receipt still waiting is found again.
 */
#include "Data/StoreMng.h"

#include "Config/Json.h"
#include "shared/android/SaveRecord.h"
#include "velk/Encoders.h"
#include "velk/Log.h"

namespace {

constexpr const char* kRecordName = "shop990011";

// Checked before the number is cast to State. The range relies on None being the lowest and
// Verified the highest value, so a state added after Verified has to move the upper bound.
bool isState(const Json::Value& value)
{
    return value.IsInt() && value.GetInt() >= static_cast<int>(StoreMng::State::None) &&
           value.GetInt() <= static_cast<int>(StoreMng::State::Verified);
}

} // namespace

StoreMng* StoreMng::Get()
{
    static StoreMng instance;
    return &instance;
}

// The constructor runs this while Get() is still building its instance, so nothing called from
// here may use Get().
void StoreMng::init()
{
    if (loadOrder()) {
        velk::Log::Verbose(velk::kTraceTag, "Load Order Infomation OK");
    } else {
        mOrder = {};
        velk::Log::Verbose(velk::kTraceTag, "Failded to load Shop Profile ############### ");
    }
}

bool StoreMng::updateOrder(int64_t orderId, int shopIndex)
{
    // Only a Paid order blocks a new one; one that is merely Ordered is replaced.
    if (!isFinished())
        return false;
    mOrder = {orderId, shopIndex, "", State::Ordered};
    return saveOrder();
}

bool StoreMng::updateToken(std::string token)
{
    mOrder.token = std::move(token);
    mOrder.state = State::Paid;
    return saveOrder();
}

bool StoreMng::updateResult(bool ok)
{
    mOrder.state = ok ? State::Verified : State::Failed;
    return saveOrder();
}

bool StoreMng::loadOrder()
{
    const rapidjson::Document document = Json::parseObject(velk::asText(Zorv::Load(kRecordName)));
    const Json::Value& id = Json::member(document, "o");
    const Json::Value& shopIndex = Json::member(document, "i");
    const Json::Value& state = Json::member(document, "s");
    const Json::Value& token = Json::member(document, "t");
    // Every field is checked before mOrder is touched, so a damaged record never leaves a
    // half-loaded order.
    if (!id.IsInt64() || !shopIndex.IsInt() || !isState(state) || !token.IsString())
        return false;

    mOrder.id = id.GetInt64();
    mOrder.shopIndex = shopIndex.GetInt();
    mOrder.token.assign(token.GetString(), token.GetStringLength());
    mOrder.state = static_cast<State>(state.GetInt());
    return true;
}

bool StoreMng::saveOrder() const
{
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember("o", mOrder.id, allocator);
    document.AddMember("i", mOrder.shopIndex, allocator);
    document.AddMember("s", static_cast<int>(mOrder.state), allocator);
    // StringRef copies nothing: the document points into mOrder.token, which must stay unchanged
    // until the text is written below. The explicit length keeps any zero bytes in the receipt.
    document.AddMember("t", rapidjson::StringRef(mOrder.token.data(), mOrder.token.size()), allocator);

    const std::string text = Json::write(document);
    if (Zorv::Save(kRecordName, text.data(), text.size()))
        return true;
    velk::Log::Error(velk::kErrorTag, "faild to save order info: %s", "saveOrder");
    return false;
}
