/*
 * Looks up the callable for a static Java method, and converts strings between UTF-8 and Java's
 * UTF-16. A lookup asks the installed side and yields an empty function when there is none. A
 * method table answers from a map keyed by class, name and signature.
 */
#include "engine/JavaCall.h"

#include "text/Utf8.h"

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
    // The signature is part of the key, so overloads of one name stay apart.
    return std::string(method.classPath) + '.' + method.name + method.signature;
}

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool isSurrogate(char32_t unit, char32_t first)
{
    return unit >= first && unit < first + kSurrogateCount;
}

bool isSurrogate(char32_t unit)
{
    return isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate);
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
    // The swap leaves the former side in the parameter, which outlives the lock, so a destructor
    // that this triggers runs with the mutex free.
    installed().side.swap(side);
}

JavaFunction findStaticJavaMethod(const JavaMethod& method)
{
    std::unique_lock lock(installed().mutex);
    // The copy keeps the side alive through the unlocked find, even if setJavaSide replaces it
    // meanwhile.
    const std::shared_ptr<JavaSide> side = installed().side;
    lock.unlock();
    return side ? side->find(method) : nullptr;
}

std::u16string toJavaChars(std::string_view utf8)
{
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t point = utf8::take(utf8);
        if (point < kFirstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction; quotient 0x3D and remainder 0x200 give
            // the pair D83D DE00.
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
        // A half without its partner has no valid UTF-8 form and becomes the replacement
        // character.
        utf8::append(text, isSurrogate(point) ? utf8::kReplacement : point);
    }
    return text;
}

} // namespace engine
