#include "engine/JavaCall.h"

#include <bit>

namespace engine {
namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<JavaSide> side;
};

// Never destroyed: a detached download thread may still ask while the program exits.
Installed& installed()
{
    static auto* const instance = new Installed;
    return *instance;
}

std::string keyOf(const JavaMethod& method)
{
    return std::string(method.classPath) + '.' + method.name + method.signature;
}

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

/// The least code point of a UTF-8 sequence, by the number of bytes that follow its first.
constexpr char32_t kLeastByTail[] = {0, 0x80, 0x800, kFirstPaired};

bool isSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + kSurrogateCount;
}

bool isSurrogate(char32_t unit)
{
    return isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate);
}

char32_t takeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point < kLeastByTail[length - 1] || point > kLastCodePoint || isSurrogate(point) ? kReplacement : point;
}

void appendCodePoint(std::string& text, char32_t point)
{
    int tail = 3;
    while (point < kLeastByTail[tail])
        --tail;
    const unsigned leadBits = tail ? 0xFF80 >> tail : 0;
    text += static_cast<char>(leadBits | point >> 6 * tail);
    while (tail-- > 0)
        text += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
}

} // namespace

void JavaMethodTable::define(const JavaMethod& method, JavaFunction function)
{
    const std::lock_guard lock(mMutex);
    mFunctions[keyOf(method)] = std::move(function);
}

JavaFunction JavaMethodTable::find(const JavaMethod& method)
{
    const std::lock_guard lock(mMutex);
    const auto found = mFunctions.find(keyOf(method));
    return found != mFunctions.end() ? found->second : nullptr;
}

void setJavaSide(std::shared_ptr<JavaSide> side)
{
    const std::lock_guard lock(installed().mutex);
    installed().side.swap(side);
}

JavaFunction findStaticJavaMethod(const JavaMethod& method)
{
    std::unique_lock lock(installed().mutex);
    const std::shared_ptr<JavaSide> side = installed().side;
    lock.unlock();
    return side ? side->find(method) : nullptr;
}

std::u16string toJavaChars(std::string_view utf8)
{
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t point = takeCodePoint(utf8);
        if (point < kFirstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(kHighSurrogate + (point - kFirstPaired) / kSurrogateCount);
            units += static_cast<char16_t>(kLowSurrogate + (point - kFirstPaired) % kSurrogateCount);
        }
    }
    return units;
}

std::string fromJavaChars(std::u16string_view utf16)
{
    std::string text;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        if (isSurrogate(point, kHighSurrogate) && i + 1 < utf16.size() && isSurrogate(utf16[i + 1], kLowSurrogate))
            point = kFirstPaired + (point - kHighSurrogate) * kSurrogateCount + (utf16[++i] - kLowSurrogate);
        appendCodePoint(text, isSurrogate(point) ? kReplacement : point);
    }
    return text;
}

} // namespace engine
