/// Reading JSON from outside, where any value may be missing or of the wrong type.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace Zorv {

/// A null value when there is no such member, or no object.
inline const rapidjson::Value& memberOf(const rapidjson::Value& object, const char* name)
{
    static const rapidjson::Value kNull;
    if (!object.IsObject())
        return kNull;
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() ? member->value : kNull;
}

/// Empty when the value is not a string.
inline std::string textOf(const rapidjson::Value& value)
{
    return value.IsString() ? value.GetString() : "";
}

} // namespace Zorv
