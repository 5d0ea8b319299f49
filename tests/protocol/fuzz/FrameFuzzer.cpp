/// A libFuzzer target over descrambling and parsing. The input is an unscrambled frame whose id picks the class.

#include "support/MessageSamples.h"

#include "Protocol/Frame.h"
#include "velk/Encrypt01.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxFrameSize)
        return 0;

    // Scrambled here, so that the parser meets the very bytes that the fuzzer chose.
    std::vector<uint8_t> scrambled(data, data + size);
    size_t choice = 0;
    if (size >= kFrameHeaderSize) {
        const velk::Encrypt01<uint8_t, velk::Random> coder(velk::Settings::current().messageBodySeed);
        coder.encode(scrambled.data() + kFrameHeaderSize, size - kFrameHeaderSize);
        choice = readFrameId(data) % messageSamples().size();
    }

    std::vector<uint8_t> frame = scrambled;
    const auto message = messageSamples()[choice].makeEmpty();
    if (!decodeFrame(*message, size, frame.data()))
        return 0;

    // Whatever parses must encode to the same bytes again, less any that trailed it.
    std::array<uint8_t, kMaxFrameSize> again;
    const size_t length = encodeFrame(*message, again);
    if (length < kFrameHeaderSize || length > size ||
        !std::equal(again.data() + kFrameLengthSize, again.data() + length, scrambled.data() + kFrameLengthSize))
        std::abort();
    return 0;
}
