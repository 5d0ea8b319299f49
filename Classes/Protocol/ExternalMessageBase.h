#pragma once

#include <cstdint>

class Serializer;

/// The base of every message: the frame header, which is the total length and then the message id.
class ExternalMessageBase {
public:
    explicit ExternalMessageBase(uint16_t messageId) : mMessageId(messageId) {}

    /// Writes the whole frame into a serializer at position 0. The base writes only the header.
    virtual bool serialize(Serializer& serializer);
    /// Reads a whole frame. The header is taken as it comes, and bytes after the last field are ignored. After a
    /// failure the message holds what was read before it.
    virtual bool deserialize(Serializer& serializer);

    virtual ~ExternalMessageBase() = default;

    /// The length of the frame last written or read; 0 in a new message.
    uint16_t frameLength() const { return mFrameLength; }
    uint16_t messageId() const { return mMessageId; }

protected:
    ExternalMessageBase(const ExternalMessageBase&) = default;
    ExternalMessageBase& operator=(const ExternalMessageBase&) = default;

    /// Puts the final length into the header, once the last field is written.
    bool patchLength(Serializer& serializer);

private:
    uint16_t mFrameLength = 0;
    uint16_t mMessageId;
};
