#include "Config/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace Json {

rapidjson::Document parseObject(std::string_view text)
{
    // The iterative parser takes any depth of nesting without running out of stack.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    if (document.HasParseError() || !document.IsObject())
        document.SetObject();
    return document;
}

std::string write(const Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const Value& member(const Value& object, std::string_view name)
{
    static const Value kNull;
    for (const auto& candidate : members(object)) {
        if (name == std::string_view(candidate.name.GetString(), candidate.name.GetStringLength()))
            return candidate.value;
    }
    return kNull;
}

Value::ConstArray elements(const Value& array)
{
    static const Value kEmpty(rapidjson::kArrayType);
    return (array.IsArray() ? array : kEmpty).GetArray();
}

Value::ConstObject members(const Value& object)
{
    static const Value kEmpty(rapidjson::kObjectType);
    return (object.IsObject() ? object : kEmpty).GetObject();
}

bool flag(const Value& object, std::string_view name, bool fallback)
{
    const Value& value = member(object, name);
    return value.IsBool() ? value.GetBool() : fallback;
}

int integer(const Value& object, std::string_view name, int fallback)
{
    const Value& value = member(object, name);
    return value.IsInt() ? value.GetInt() : fallback;
}

std::string text(const Value& object, std::string_view name, const char* fallback)
{
    const Value& value = member(object, name);
    return value.IsString() ? value.GetString() : fallback;
}

int64_t toInt64(const Value& number)
{
    using Limits = std::numeric_limits<int64_t>;
    if (number.IsInt64())
        return number.GetInt64();
    const double value = number.IsNumber() ? number.GetDouble() : 0;
    if (std::abs(value) >= static_cast<double>(Limits::max()))
        return value > 0 ? Limits::max() : Limits::min();
    return static_cast<int64_t>(value);
}

int toInt(const Value& number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(toInt64(number), Limits::min(), Limits::max()));
}

} // namespace Json

int GetInt(const Json::Value& value)
{
    return value.IsInt() ? value.GetInt() : throw 0;
}

bool GetBool(const Json::Value& value)
{
    return value.IsBool() ? value.GetBool() : throw 0;
}

std::string GetString(const Json::Value& value)
{
    return value.IsString() ? value.GetString() : throw 0;
}
