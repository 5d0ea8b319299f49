#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

/// A byte buffer with one position for reading and writing. Values are copied as they lie in memory.
///
/// A borrowed buffer is never grown or freed; an owned one grows as writes need. Nothing throws: a failed operation
/// returns false and, strings aside, leaves the position where it was.
class Serializer {
public:
    Serializer() = default;
    Serializer(void* buffer, size_t capacity);
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;

    /// Frees an owned buffer and leaves the serializer empty. A borrowed buffer is left alone.
    void safe_release_buf();
    /// Moves the contents into an owned buffer that is `size` bytes larger.
    bool preserved_increase_buf(size_t size);
    /// Goes back to position 0. An owned buffer is freed, and the next write allocates anew.
    void reset();
    /// Borrows another buffer, from position 0.
    void attach(void* buffer, size_t capacity);

    bool write(const void* source, size_t size);
    bool read(void* target, size_t size);

    /// These two work at an absolute offset: they neither move the position nor grow the buffer.
    bool write(long offset, const void* source, size_t size);
    bool read(long offset, void* target, size_t size) const;

    /// A 16-bit byte count, then the bytes. When only the bytes fail, the position stays after the count.
    bool write_string(const std::string& text);
    /// A count of 0 leaves `text` as it was.
    bool read_string(std::string& text);

    const uint8_t* data() const { return mBuffer; }
    size_t capacity() const { return mCapacity; }
    size_t position() const { return mPosition; }
    size_t remaining() const { return mCapacity - mPosition; }

private:
    bool holds(long offset, size_t size) const;
    void growTo(size_t capacity);

    uint8_t* mBuffer = nullptr;
    size_t mCapacity = 0;
    size_t mPosition = 0;
    bool mOwnsBuffer = false;
    std::unique_ptr<uint8_t[]> mStorage;
};
