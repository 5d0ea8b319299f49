/*
 * Turns a message into a finished frame and back, inside the caller's own buffer. Encoding
 * serializes first and scrambles after; decoding descrambles first and then reads the fields. The
 * four header bytes stay plain, so the length and the id can be read before the body is
 * descrambled.
 */
#include "Protocol/Frame.h"

#include "Protocol/Serializer.h"
#include "velk/Encrypt01.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <algorithm>
#include <cstring>

namespace {

using BodyCoder = velk::Encrypt01<unsigned char, velk::Random>;

BodyCoder bodyCoder()
{
    // Built anew for each body from the current seed, which must be the same at both ends.
    return BodyCoder(velk::Settings::current().messageBodySeed);
}

uint16_t readWord(const void* frame, size_t offset)
{
    uint16_t word = 0;
    // Copied byte by byte, since a frame may start at an odd address.
    std::memcpy(&word, static_cast<const uint8_t*>(frame) + offset, sizeof word);
    return word;
}

} // namespace

uint16_t readFrameLength(const void* frame)
{
    return readWord(frame, 0);
}

uint16_t readFrameId(const void* frame)
{
    return readWord(frame, kFrameLengthSize);
}

void scrambleBody(std::span<uint8_t> frame)
{
    // The size test also keeps the unsigned subtraction from wrapping.
    if (Const::EncodeNetMsg && frame.size() > kFrameHeaderSize)
        bodyCoder().encode(frame.data() + kFrameHeaderSize, unsigned(frame.size() - kFrameHeaderSize));
}

void descrambleBody(std::span<uint8_t> frame)
{
    if (Const::EncodeNetMsg && frame.size() > kFrameHeaderSize)
        bodyCoder().decode(frame.data() + kFrameHeaderSize, unsigned(frame.size() - kFrameHeaderSize));
}

size_t encodeFrame(ExternalMessageBase& message, std::span<uint8_t> buffer)
{
    Serializer serializer(buffer.data(), std::min(buffer.size(), kMaxFrameSize));
    if (!message.serialize(serializer) || serializer.position() < kFrameHeaderSize)
        return 0;

    const size_t length = serializer.position();
    // Only the bytes just written are scrambled, not the rest of the buffer.
    scrambleBody(buffer.first(length));
    return length;
}

bool decodeFrame(ExternalMessageBase& message, size_t length, void* frame)
{
    if (length < kFrameHeaderSize)
        return false;

    descrambleBody(std::span(static_cast<uint8_t*>(frame), length));
    Serializer serializer(frame, length);
    return message.deserialize(serializer);
}
