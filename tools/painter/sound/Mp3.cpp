/*
 * Encodes a whole track in one go with LAME: settings first, then samples, flush and finally the
 * tag.
 */
#include "sound/Mp3.h"

#include "sound/Track.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace painter {
namespace {

constexpr int kKilobitsPerSecond = 96;
constexpr int kFastQuality = 7;
/// The encoder needs this much room beyond 1.25 bytes a sample.
constexpr size_t kSpareBytes = 7200;

size_t checked(int result)
{
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return size_t(result);
}

} // namespace

std::string encodeMp3(std::span<const float> samples)
{
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_global_flags* lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobitsPerSecond);
    lame_set_quality(lame, kFastQuality);
    checked(lame_init_params(lame));

    // Enough for both calls that write: 10000 samples get 34400 bytes, of which encoding may take
    // 19700, and the flush finds 14700 left.
    std::string file(samples.size() * 2 + kSpareBytes * 2, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    size_t size = checked(
        lame_encode_buffer_ieee_float(lame, samples.data(), nullptr, int(samples.size()), bytes, int(file.size())));
    size += checked(lame_encode_flush(lame, bytes + size, int(file.size() - size)));
    // Written over the frame that the encoder set aside at the start. It has to follow the flush,
    // since only then is the padding at the end known.
    lame_get_lametag_frame(lame, bytes, size);
    file.resize(size);
    return file;
}

} // namespace painter
