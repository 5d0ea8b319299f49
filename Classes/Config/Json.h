/// Reads JSON of any shape without tripping over it: what is missing or of another type gives a default.
/// It brings in rapidjson, so include it from source files only.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace Json {

using Value = rapidjson::Value;

/// The text's root object; an empty object when the text is anything else.
rapidjson::Document parseObject(std::string_view text);

/// Compact text.
std::string write(const Value& value);

/// The first member of that name; null when there is none, or when `object` is no object.
const Value& member(const Value& object, std::string_view name);

/// The elements of an array and the members of an object; none for any other value.
Value::ConstArray elements(const Value& array);
Value::ConstObject members(const Value& object);

bool flag(const Value& object, std::string_view name, bool fallback = false);
/// Only a whole number that fits 32 signed bits counts.
int integer(const Value& object, std::string_view name, int fallback = 0);
/// Up to the first NUL.
std::string text(const Value& object, std::string_view name, const char* fallback = "");

/// Any number, with its fraction cut off and held within the type's limits; 0 for other values.
int64_t toInt64(const Value& number);
int toInt(const Value& number);

} // namespace Json

/// For readers that give up at the first bad value: each throws the int 0 when the value has another type.
int GetInt(const Json::Value& value);
bool GetBool(const Json::Value& value);
std::string GetString(const Json::Value& value);
