/*
 * Measures, decodes and writes pictures. Measuring picks a walker by the file's first bytes and
 * steps from block to block by the lengths stored there, so a picture can be refused before memory
 * is spent on its pixels. Decoding leaves the work to SDL_image and then checks the result against
 * the size the caller expects. Decoding and writing both start the codecs first.
 */
#include "texture/ImageFile.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace engine::image {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float kLongestSide = 16384;
// Both limits apply: 16384 by 4096 is exactly 67108864 pixels and passes, while 16384 by 8192 has
// sides short enough but too many pixels.
constexpr float kMostPixels = 64 << 20;

constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
/// Length and type before the data, a checksum after it.
constexpr size_t kPngChunkHead = 8;
constexpr size_t kPngChunkFrame = 12;

constexpr auto kJpegStart = "\xFF\xD8"sv;
constexpr auto kJpegEnd = "\xFF\xD9"sv;
constexpr uint32_t kJpegMarkerLead = 0xFF;
constexpr uint32_t kJpegBaselineFrame = 0xC0;
constexpr uint32_t kJpegProgressiveFrame = 0xC2;
constexpr uint32_t kJpegScan = 0xDA;

/// What lies past the end is left out.
uint32_t bigEndian(std::string_view bytes, size_t offset, size_t count)
{
    uint32_t value = 0;
    // An offset past the end gives 0, so the walkers may read ahead without checking. The bytes 01
    // 02 give 258.
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count))
        value = value << 8 | uint8_t(byte);
    return value;
}

std::optional<Size> measurePng(std::string_view bytes)
{
    std::optional<Size> size;
    for (size_t at = kPngSignature.size(); at + kPngChunkFrame <= bytes.size();) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IHDR")
            size = Size(bigEndian(bytes, at + kPngChunkHead, 4), bigEndian(bytes, at + kPngChunkHead + 4, 4));
        // The size is given out only here, so a file that stops before its end chunk has none.
        if (type == "IEND")
            return size;
        // The stored length counts the data alone. A header chunk with 13 bytes of data at 8 leads
        // to the next chunk at 8 + 12 + 13 = 33.
        at += kPngChunkFrame + bigEndian(bytes, at, 4);
    }
    return std::nullopt;
}

std::optional<Size> measureJpeg(std::string_view bytes)
{
    std::optional<Size> size;
    // Past the end of the file the lead reads as 0, which ends the loop.
    for (size_t at = kJpegStart.size(); bigEndian(bytes, at, 1) == kJpegMarkerLead;) {
        const uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= kJpegBaselineFrame && marker <= kJpegProgressiveFrame)
            size = Size(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // Compressed data follows the scan header and has no lengths to step by, so from here the
        // end marker is searched for instead.
        if (marker == kJpegScan)
            return bytes.find(kJpegEnd, at) != bytes.npos ? size : std::nullopt;
        const bool isPadding = marker == kJpegMarkerLead;
        // A segment's length counts its own two bytes but not the marker: a length of 16 at 2
        // leads to 20. A lead byte may be repeated as padding, and is then passed one at a time.
        at += isPadding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The library would start its codecs on first use, which is not safe from two threads.
void startCodecs()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

} // namespace

std::optional<Size> measure(std::string_view bytes)
{
    std::optional<Size> size;
    if (bytes.starts_with(kPngSignature))
        size = measurePng(bytes);
    else if (bytes.starts_with(kJpegStart))
        size = measureJpeg(bytes);

    const float pixels = size ? size->width * size->height : 0;
    // Zero stands for a size that was not found as well as for an empty side, so the size is not
    // touched after it.
    if (pixels == 0 || pixels > kMostPixels || std::max(size->width, size->height) > kLongestSide)
        return std::nullopt;
    return size;
}

std::vector<Color> decode(std::string_view bytes, Size size)
{
    startCodecs();
    // SDL_TRUE has the library close the stream, also when loading fails.
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE), SDL_FreeSurface);
    if (!loaded || Size(loaded->w, loaded->h) != size)
        return {};
    // This format has the bytes in the order red, green, blue, alpha on any platform, which lets
    // the pixels be copied out as Color below.
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return {};

    const auto* first = static_cast<const Color*>(rgba->pixels);
    return {first, first + rgba->w * rgba->h};
}

bool writePng(const std::string& path, int width, std::span<const Color> rowsFromTop)
{
    startCodecs();
    // The surface borrows the caller's pixels and does not free them; the cast is there because
    // SDL asks for a pointer that is not const. The width must not be 0.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(rowsFromTop.data()), width,
                                                             int(rowsFromTop.size()) / width, 8 * sizeof(Color),
                                                             width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine::image
