#pragma once

/// The two visitors that turn a message's field list into bytes and back.

#include "Protocol/Serializer.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

/// A number or a packed record: it has no padding, and travels as its own bytes.
template <class T>
concept RawField = std::is_floating_point_v<T> || std::has_unique_object_representations_v<T>;

/// Appends fields in order, up to the first that does not fit.
class FieldWriter {
public:
    explicit FieldWriter(Serializer& serializer) : mSerializer(serializer) {}

    bool operator()(const auto&... fields) { return (write(fields) && ...); }

private:
    template <RawField T>
    bool write(const T& value)
    {
        return mSerializer.write(&value, sizeof value);
    }

    template <RawField T>
    bool write(const std::vector<T>& list)
    {
        return writeCount(list.size()) && (list.empty() || mSerializer.write(list.data(), list.size() * sizeof(T)));
    }

    bool write(const std::string& text) { return mSerializer.write_string(text); }
    bool write(const std::vector<std::string>& texts);
    bool writeCount(size_t count);

    Serializer& mSerializer;
};

/// Reads fields in order, up to the first that the frame does not hold. A list keeps its complete elements.
class FieldReader {
public:
    explicit FieldReader(Serializer& serializer) : mSerializer(serializer) {}

    bool operator()(auto&... fields) { return (read(fields) && ...); }

private:
    template <RawField T>
    bool read(T& value)
    {
        return mSerializer.read(&value, sizeof value);
    }

    template <RawField T>
    bool read(std::vector<T>& list)
    {
        list.clear();
        uint16_t count = 0;
        if (!read(count))
            return false;

        // The count is only the sender's word: memory is taken for the elements that are really there.
        const size_t present = std::min<size_t>(count, mSerializer.remaining() / sizeof(T));
        if (present > 0) {
            list = std::vector<T>(present);
            mSerializer.read(list.data(), present * sizeof(T));
        }
        return present == count;
    }

    bool read(std::string& text) { return mSerializer.read_string(text); }
    bool read(std::vector<std::string>& texts);

    Serializer& mSerializer;
};
