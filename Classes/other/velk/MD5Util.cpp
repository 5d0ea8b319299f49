/*
 * Computes an MD5 digest from pieces of any size. update() collects bytes in mBlock and has
 * compressBlock() mix each full block into mState. finishInByte() sends the padding through
 * update() as well, then writes out the state, and the other finishing methods build on it.
 * Padding changes both length and state, so the object needs start() before its next message.
 */
#include "velk/MD5Util.h"

#include "velk/Encoders.h"

#include <algorithm>
#include <bit>

namespace velk {
namespace {

constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// One row a round, repeated every four steps: step 17 is in round 1, column 1, and rotates by 9.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

template <typename T>
T readLittleEndian(const uint8_t* bytes)
{
    T value = 0;
    // Widened to T before the shift, since an int cannot be shifted by the 56 bits that a 64-bit
    // value needs.
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= T{bytes[i]} << (8 * i);
    return value;
}

template <typename T>
void writeLittleEndian(uint8_t* bytes, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

} // namespace

void MD5Util::start()
{
    // mBlock may keep old bytes, because it is compressed only after all 64 have been overwritten.
    mLength = 0;
    mState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void MD5Util::update(const void* data, size_t length)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (length > 0) {
        // The length so far also tells how full mBlock is. With 60 bytes held and 10 given, 4
        // complete the block and 6 begin the next.
        const size_t used = mLength % kBlockSize;
        const size_t taken = std::min(length, kBlockSize - used);
        std::copy_n(bytes, taken, mBlock.begin() + used);
        bytes += taken;
        length -= taken;
        mLength += taken;
        if (used + taken == kBlockSize)
            compressBlock();
    }
}

std::string MD5Util::finish(bool upperCase)
{
    const Digest digest = finishInByte();
    return Base16Encoder::Encode(digest.data(), digest.size(), upperCase);
}

MD5Util::Digest MD5Util::finishInByte()
{
    uint8_t bitLength[sizeof mLength];
    // Taken before the padding, which update() adds to mLength too.
    writeLittleEndian(bitLength, mLength * 8);

    constexpr uint8_t kPadding[kBlockSize] = {0x80};
    // Fills up to 8 bytes short of a block, leaving room for the length. A message of 3 bytes gets
    // 64 - 11 = 53; one of 56 gets a full 64 and so runs into a second block.
    update(kPadding, kBlockSize - (mLength + sizeof bitLength) % kBlockSize);
    update(bitLength, sizeof bitLength);

    Digest digest;
    for (size_t i = 0; i < mState.size(); ++i)
        writeLittleEndian(&digest[4 * i], mState[i]);
    return digest;
}

uint64_t MD5Util::finishInNumber()
{
    return readLittleEndian<uint64_t>(&finishInByte()[4]);
}

std::string MD5Util::Encode(const void* data, size_t length)
{
    MD5Util md5;
    md5.update(data, length);
    return md5.finish(true);
}

void MD5Util::compressBlock()
{
    // This copies mState, whose old values are added back after the last step.
    auto [a, b, c, d] = mState;
    for (unsigned step = 0; step < 64; ++step) {
        const unsigned round = step / 16;
        const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const unsigned words[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // The word index wraps at 16 and becomes a byte offset: step 17 takes word 86 % 16 = 6, at
        // byte 24.
        const uint32_t word = readLittleEndian<uint32_t>(&mBlock[words[round] % 16 * 4]);
        // Summed before the variables move along, as the next line overwrites a.
        const uint32_t sum = a + mixes[round] + kSines[step] + word;
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    mState = {mState[0] + a, mState[1] + b, mState[2] + c, mState[3] + d};
}

} // namespace velk
