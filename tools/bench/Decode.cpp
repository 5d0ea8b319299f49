/// Descrambling and parsing the longest player list that a frame holds, against its key stream alone.

#include "Benchmarks.h"
#include "Measure.h"

#include "Protocol/CarMessages.h"
#include "Protocol/Frame.h"
#include "velk/Exception.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <array>

namespace bench {
namespace {

constexpr size_t kMostPlayers = 57;

using FrameBuffer = std::array<uint8_t, kMaxFrameSize>;

// The frame comes as a copy, since decoding spends it.
void decodePlayers(FrameBuffer frame, size_t length)
{
    res_benz_bmw_player_list list;
    if (!decodeFrame(list, length, frame.data()) || list.players.size() != kMostPlayers)
        throw velk::Exception("the player list did not decode");
    keep(list);
}

void drawKeystream(size_t bytes)
{
    velk::Random generator(velk::Settings::current().messageBodySeed);
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes; ++i) {
        sum += generator.next();
        sum ^= generator.next();
    }
    keep(sum);
}

} // namespace

void decode()
{
    res_benz_bmw_player_list list;
    list.players.resize(kMostPlayers);
    FrameBuffer frame{};
    const size_t length = encodeFrame(list, frame);

    const auto times =
        compare([&] { decodePlayers(frame, length); }, [&] { drawKeystream(length - kFrameHeaderSize); });
    report("decode_player_list_us", times.subject * 1e6);
    report("decode_vs_keystream", times.ratio());
}

} // namespace bench
