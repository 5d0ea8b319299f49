/*
 * Adds up the playing time of an MP3 by walking from one frame header to the next, after skipping
 * a tag at the front. Each header yields the frame's size, which leads to the next header, and its
 * duration.
 */
#include "audio/Mp3Length.h"

#include <algorithm>
#include <cstdint>

namespace engine::audio {
namespace {

constexpr size_t kFrameHeaderSize = 4;
constexpr size_t kTagHeaderSize = 10;

// By the header's version bits: MPEG 2.5, reserved, MPEG 2, MPEG 1.
constexpr int kSampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
// Indexed by the upper four bits of the header's third byte. Entries 0 and 15 are zero in both
// tables, which `frameAt` refuses.
constexpr int kMpeg1Kilobits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int kMpeg2Kilobits[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

struct Mp3Frame {
    size_t size;
    double seconds;
};

std::optional<Mp3Frame> frameAt(std::string_view bytes)
{
    if (bytes.size() < kFrameHeaderSize)
        return std::nullopt;
    const auto* header = reinterpret_cast<const uint8_t*>(bytes.data());
    // A frame starts with eleven set bits, and its layer bits must be 01, which stands for layer
    // III.
    const bool isLayer3 = header[0] == 0xFF && (header[1] & 0xE6) == 0xE2;
    const int version = header[1] >> 3 & 3;
    const bool isMpeg1 = version == 3;
    const int bitsPerSecond = (isMpeg1 ? kMpeg1Kilobits : kMpeg2Kilobits)[header[2] >> 4] * 1000;
    const int sampleRate = kSampleRates[version][header[2] >> 2 & 3];
    if (!isLayer3 || bitsPerSecond == 0 || sampleRate == 0)
        return std::nullopt;
    const int samples = isMpeg1 ? 1152 : 576;
    const int padding = header[2] >> 1 & 1;
    // MPEG 1 at 128 kilobits and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418 with
    // padding, and about 0.026 s.
    return Mp3Frame{size_t(samples / 8 * bitsPerSecond / sampleRate + padding), double(samples) / sampleRate};
}

/// The size of an ID3v2 tag at the front, which it states in four bytes of seven bits.
size_t tagSize(std::string_view bytes)
{
    if (bytes.size() < kTagHeaderSize || !bytes.starts_with("ID3"))
        return 0;
    size_t size = 0;
    // The bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the tag takes 267 bytes with its header.
    for (char byte : bytes.substr(kTagHeaderSize - 4, 4))
        size = size << 7 | (byte & 0x7F);
    return std::min(kTagHeaderSize + size, bytes.size());
}

} // namespace

std::optional<double> mp3Length(std::string_view bytes)
{
    bytes.remove_prefix(tagSize(bytes));
    double seconds = 0;
    // No frame that the tables allow is smaller than 24 bytes, so every round moves on. Bytes that
    // start no frame, such as a tag at the end, stop the walk and keep the sum so far.
    while (const auto frame = frameAt(bytes)) {
        if (frame->size > bytes.size())
            return std::nullopt;
        bytes.remove_prefix(frame->size);
        seconds += frame->seconds;
    }
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

} // namespace engine::audio
