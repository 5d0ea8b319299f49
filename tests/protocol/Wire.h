#pragma once

/// Bytes written out by hand, and a message's unscrambled frame to compare them with.

#include "Protocol/ExternalMessageBase.h"
#include "Protocol/Serializer.h"

#include <sstream>
#include <string>
#include <vector>

using WireBytes = std::vector<uint8_t>;

/// Reads words of three kinds: `04009700` is bytes in hex, `'Ann` is a text's bytes, and `+62` is that many zeros.
inline WireBytes wire(const std::string& words)
{
    WireBytes bytes;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        if (word[0] == '\'')
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
        else if (word[0] == '+')
            bytes.resize(bytes.size() + std::stoul(word));
        else
            for (size_t i = 0; i < word.size(); i += 2)
                bytes.push_back(static_cast<uint8_t>(std::stoul(word.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

inline WireBytes plainFrame(ExternalMessageBase& message)
{
    Serializer serializer;
    serializer.preserved_increase_buf(1);
    if (!message.serialize(serializer))
        return {};
    return {serializer.data(), serializer.data() + serializer.position()};
}

/// Parses a copy of exactly the frame's size, so that a sanitizer sees any read past its end.
inline bool parsePlain(ExternalMessageBase& message, WireBytes frame)
{
    Serializer serializer(frame.data(), frame.size());
    return message.deserialize(serializer);
}
