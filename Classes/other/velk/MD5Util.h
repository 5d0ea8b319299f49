#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velk {

/// The RFC 1321 digest of one message: update() any number of times, then finish once. start() begins another.
class MD5Util {
public:
    using Digest = std::array<uint8_t, 16>;

    MD5Util() { start(); }

    void start();
    void update(const void* data, size_t length);
    void update(std::string_view bytes) { update(bytes.data(), bytes.size()); }

    /// 32 hexadecimal digits.
    std::string finish(bool upperCase);
    Digest finishInByte();
    /// Digest bytes 4 to 11, little-endian.
    uint64_t finishInNumber();

    /// The digest of these bytes, in upper case.
    static std::string Encode(const void* data, size_t length);

private:
    static constexpr size_t kBlockSize = 64;

    void compressBlock();

    uint64_t mLength = 0;
    std::array<uint32_t, 4> mState{};
    std::array<uint8_t, kBlockSize> mBlock{};
};

} // namespace velk
