/*
 * Passes frames on to the line beneath and spoils those that qualify. A frame that does not
 * qualify goes out as it is; one that does is tallied, copied, and then changed, repeated or held
 * back. A connection has at most one frame held back, which follows the next frame sent to it or
 * goes out when the connection is closed. One seeded generator makes all the draws, so adding or
 * moving a draw changes every choice after it.
 */
#include "server/net/ManglingTransport.h"

#include "Protocol/Frame.h"
#include "velk/Seed.h"

#include <cstring>
#include <limits>

namespace server {
namespace {

/// Keeps the line's draws apart from the hall's and the client's.
constexpr uint32_t kSeedSalt = 0x2545F491;
constexpr uint32_t kGarbledIdOneIn = 8;
constexpr uint32_t kMostExtremes = 3;
constexpr uint32_t kMostRepeats = 3;

// What `Mixed` draws from. `None` and `Mixed` must stay out, since `mangle` would send such a
// frame unchanged although it has been tallied.
constexpr Mangling::Kind kPlainKinds[] = {Mangling::Kind::Truncate, Mangling::Kind::Garble, Mangling::Kind::Extreme,
                                          Mangling::Kind::Repeat, Mangling::Kind::Reorder};

template <class T>
constexpr T kExtremesOf[] = {std::numeric_limits<T>::max(), std::numeric_limits<T>::min(), T(0), T(-1),
                             T(std::numeric_limits<T>::max() / 2 + 1)};

// The length field counts the whole frame, header included, and must agree with the bytes sent, or
// the client would lose step with the stream.
void setLength(std::vector<uint8_t>& frame, size_t length)
{
    frame.resize(length);
    const auto word = uint16_t(length);
    std::memcpy(frame.data(), &word, sizeof word);
}

} // namespace

ManglingTransport::ManglingTransport(Transport& line, Mangling& mangling)
    : mLine(line), mMangling(mangling), mRandom(velk::Seed::value() * kSeedSalt)
{}

void ManglingTransport::send(ConnectionId connection, std::span<const uint8_t> frame)
{
    const uint16_t id = readFrameId(frame.data());
    if (!qualifies(id)) {
        mLine.send(connection, frame);
        // Sent after the newer frame, which completes the swap; extracting it also frees the slot
        // for another.
        if (const auto held = mHeld.extract(connection))
            mLine.send(connection, held.mapped());
        return;
    }
    ++mMangling.tally[id];
    Mangling::Kind kind = mMangling.kind;
    if (kind == Mangling::Kind::Mixed)
        kind = kPlainKinds[mRandom.nextBelow(uint32_t(std::size(kPlainKinds)))];
    mangle(connection, Frame(frame.begin(), frame.end()), kind);
}

void ManglingTransport::close(ConnectionId connection)
{
    // No later frame will come to release it, so it would be lost if the line closed first.
    if (const auto held = mHeld.extract(connection))
        mLine.send(connection, held.mapped());
    mLine.close(connection);
}

bool ManglingTransport::qualifies(uint16_t id)
{
    if (mMangling.kind == Mangling::Kind::None)
        return false;
    if (!mMangling.only.empty() && !mMangling.only.contains(id))
        return false;
    // Drawn from 0 to 99, so that 100 percent takes every frame and 0 takes none.
    return mRandom.nextBelow(100) < mMangling.percent;
}

void ManglingTransport::mangle(ConnectionId connection, Frame frame, Mangling::Kind kind)
{
    switch (kind) {
    case Mangling::Kind::Truncate: truncate(frame); break;
    case Mangling::Kind::Garble: garble(frame); break;
    case Mangling::Kind::Extreme: putExtremes(frame); break;
    case Mangling::Kind::Repeat:
        for (uint32_t copies = 1 + mRandom.nextBelow(kMostRepeats); copies > 0; --copies)
            mLine.send(connection, frame);
        break;
    // Returns here, since the steps below would release the held frame at once.
    case Mangling::Kind::Reorder: return reorder(connection, std::move(frame));
    case Mangling::Kind::None:
    case Mangling::Kind::Mixed: break;
    }
    mLine.send(connection, frame);
    if (const auto held = mHeld.extract(connection))
        mLine.send(connection, held.mapped());
}

void ManglingTransport::truncate(Frame& frame)
{
    // A body of 10 bytes keeps 0 to 9 of them, so at least one is lost. A frame that is all header
    // stays as it is.
    if (frame.size() > kFrameHeaderSize)
        setLength(frame, kFrameHeaderSize + mRandom.nextBelow(uint32_t(frame.size() - kFrameHeaderSize)));
}

void ManglingTransport::garble(Frame& frame)
{
    // The length is spared either way, so that the client still finds where the next frame begins.
    const size_t from = mRandom.nextBelow(kGarbledIdOneIn) == 0 ? kFrameLengthSize : kFrameHeaderSize;
    for (size_t i = from; i < frame.size(); ++i)
        frame[i] = uint8_t(mRandom.next());
}

/// Numbers are written where they would begin if the fields before them had the sizes drawn: the body is packed, so
/// most of them land on a field, or on a count or a length.
void ManglingTransport::putExtremes(Frame& frame)
{
    // The body travels scrambled. Numbers written straight into the scrambled bytes would reach
    // the client as other values.
    descrambleBody(frame);
    for (uint32_t count = 1 + mRandom.nextBelow(kMostExtremes); count > 0; --count) {
        const auto put = [&]<class T>(const T(&values)[5]) {
            if (frame.size() < kFrameHeaderSize + sizeof(T))
                return;
            // With a body of 6 bytes and a number of 4, the offset is 0, 1 or 2. The check above
            // keeps the subtraction from wrapping round.
            const size_t at =
                kFrameHeaderSize + mRandom.nextBelow(uint32_t(frame.size() - kFrameHeaderSize - sizeof(T) + 1));
            const T value = values[mRandom.nextBelow(5)];
            std::memcpy(frame.data() + at, &value, sizeof value);
        };
        switch (mRandom.nextBelow(4)) {
        case 0: put(kExtremesOf<int8_t>); break;
        case 1: put(kExtremesOf<int16_t>); break;
        case 2: put(kExtremesOf<int32_t>); break;
        default: put(kExtremesOf<int64_t>);
        }
    }
    scrambleBody(frame);
}

void ManglingTransport::reorder(ConnectionId connection, Frame frame)
{
    const auto held = mHeld.find(connection);
    // If A, B and C all come here in turn, A waits, B goes out with A behind it, and C waits
    // again.
    if (held == mHeld.end()) {
        mHeld.emplace(connection, std::move(frame));
        return;
    }
    mLine.send(connection, frame);
    mLine.send(connection, held->second);
    mHeld.erase(held);
}

} // namespace server
