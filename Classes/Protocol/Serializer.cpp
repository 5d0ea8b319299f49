#include "Protocol/Serializer.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little,
              "values are copied in memory order, which must be wire order");

namespace {

constexpr size_t kGrowthFactor = 3;

// Unlike memcpy, this may be given the null pointer of an empty buffer.
void copyBytes(void* target, const void* source, size_t size)
{
    std::copy_n(static_cast<const uint8_t*>(source), size, static_cast<uint8_t*>(target));
}

} // namespace

Serializer::Serializer(void* buffer, size_t capacity) : mBuffer(static_cast<uint8_t*>(buffer)), mCapacity(capacity) {}

void Serializer::safe_release_buf()
{
    if (mOwnsBuffer)
        attach(nullptr, 0);
}

bool Serializer::preserved_increase_buf(size_t size)
{
    if (size == 0)
        return false;
    growTo(mCapacity + size);
    return true;
}

void Serializer::reset()
{
    mPosition = 0;
    if (mOwnsBuffer) {
        mStorage.reset();
        mBuffer = nullptr;
        mCapacity = 0;
    }
}

void Serializer::attach(void* buffer, size_t capacity)
{
    mStorage.reset();
    mOwnsBuffer = false;
    mBuffer = static_cast<uint8_t*>(buffer);
    mCapacity = capacity;
    mPosition = 0;
}

bool Serializer::write(const void* source, size_t size)
{
    if (!source)
        return false;
    if (size > remaining()) {
        if (!mOwnsBuffer)
            return false;
        growTo(std::max(kGrowthFactor * mCapacity, mPosition + size));
    }
    copyBytes(mBuffer + mPosition, source, size);
    mPosition += size;
    return true;
}

bool Serializer::read(void* target, size_t size)
{
    if (!read(static_cast<long>(mPosition), target, size))
        return false;
    mPosition += size;
    return true;
}

bool Serializer::write(long offset, const void* source, size_t size)
{
    if (!source || !holds(offset, size))
        return false;
    copyBytes(mBuffer + offset, source, size);
    return true;
}

bool Serializer::read(long offset, void* target, size_t size) const
{
    if (!target || !holds(offset, size))
        return false;
    copyBytes(target, mBuffer + offset, size);
    return true;
}

bool Serializer::write_string(const std::string& text)
{
    const auto count = static_cast<uint16_t>(text.size());
    return write(&count, sizeof count) && write(text.data(), count);
}

bool Serializer::read_string(std::string& text)
{
    uint16_t count = 0;
    if (!read(&count, sizeof count) || count > remaining())
        return false;
    if (count > 0)
        text.assign(reinterpret_cast<const char*>(mBuffer + mPosition), count);
    mPosition += count;
    return true;
}

bool Serializer::holds(long offset, size_t size) const
{
    const auto start = static_cast<size_t>(offset);
    return offset >= 0 && start <= mCapacity && size <= mCapacity - start;
}

void Serializer::growTo(size_t capacity)
{
    auto storage = std::make_unique<uint8_t[]>(capacity);
    copyBytes(storage.get(), mBuffer, mCapacity);
    mStorage = std::move(storage);
    mOwnsBuffer = true;
    mBuffer = mStorage.get();
    mCapacity = capacity;
}
