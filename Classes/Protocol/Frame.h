#pragma once

/// From a message to the bytes that travel, and back. Client and server both come through here.

#include "Protocol/ExternalMessageBase.h"

#include <cstddef>
#include <span>

namespace Const {

/// Whether the bodies of frames are scrambled. Both ends must agree.
inline constexpr bool EncodeNetMsg = true;

} // namespace Const

inline constexpr size_t kFrameLengthSize = 2;
inline constexpr size_t kFrameHeaderSize = 4;
/// A client sends no longer frame.
inline constexpr size_t kMaxRequestSize = 4096;
/// A client that is sent a longer frame gives up the connection.
inline constexpr size_t kMaxFrameSize = 8191;

/// The length that a frame declares, header included. Needs its first kFrameLengthSize bytes.
uint16_t readFrameLength(const void* frame);
/// Needs the frame's first kFrameHeaderSize bytes.
uint16_t readFrameId(const void* frame);

/// Scrambles, or descrambles, the body of a whole frame in place.
void scrambleBody(std::span<uint8_t> frame);
void descrambleBody(std::span<uint8_t> frame);

/// Writes the message to the start of `buffer`, with its body scrambled. Returns the frame's length, or 0 when it does
/// not fit the buffer or kMaxFrameSize. Allocates nothing.
size_t encodeFrame(ExternalMessageBase& message, std::span<uint8_t> buffer);

/// Descrambles the body in place, so that a frame can be decoded only once, and reads it into `message`. False when the
/// frame is too short for the message's fields. The caller picks the class by the frame's id.
bool decodeFrame(ExternalMessageBase& message, size_t length, void* frame);
