/*
 * Stores each record as a four-byte head followed by the data, both scrambled with a key computed
 * from the settings. Save builds and encodes the whole record in memory, then swaps it in for the
 * old file. Both forms of Load read the file, decode it and accept it when the head comes out
 * right. Every call makes a fresh coder from the same key, so saving and loading start from equal
 * states.
 */
#include "shared/android/SaveRecord.h"

#include "engine/Files.h"
#include "velk/Encrypt01.h"
#include "velk/Log.h"
#include "velk/RandomLFSR.h"
#include "velk/Settings.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

using velk::kTraceTag;
using velk::Log;

namespace Zorv {
namespace {

constexpr std::string_view kHead = "ares";

/// Two chaining passes, one each way, so that every stored byte depends on all others; then the stream scrambler.
class RecordCoder {
public:
    // The two starting links come from overlapping parts of the code and lie between 0 and 254. A
    // code of 1000 gives mA = 62 and mB = 235.
    explicit RecordCoder(uint32_t code) : mStream(code), mA((code >> 4) % 255), mB(code % 255) {}

    void encode(std::vector<char>& bytes) const
    {
        chain(bytes.begin(), bytes.end(), mB, mA);
        chain(bytes.rbegin(), bytes.rend(), mA, mB);
        mStream.encode(bytes.data(), bytes.size());
    }

    // Undoes the three steps of encode in the opposite order, with the same starting values for
    // each pass. Changing one side alone makes existing records unreadable.
    void decode(std::vector<char>& bytes) const
    {
        mStream.decode(bytes.data(), bytes.size());
        unchain(bytes.rbegin(), bytes.rend(), mA, mB);
        unchain(bytes.begin(), bytes.end(), mB, mA);
    }

private:
    // With link 5 and sum 10, a byte 3 makes link 5 ^ 3 = 6 and sum 16, and 16 is stored. Both
    // carry over to the next byte, and sums wrap at 256.
    static void chain(auto byte, auto end, uint8_t link, uint8_t sum)
    {
        for (; byte != end; ++byte) {
            link ^= *byte;
            sum += link;
            *byte = static_cast<char>(sum);
        }
    }

    // Takes the same example back: 16 - 10 = 6, and 6 ^ 5 = 3. The subtraction wraps at 256 as the
    // addition did. The stored sum must be read before the byte is overwritten, because the next
    // byte needs it.
    static void unchain(auto byte, auto end, uint8_t lastLink, uint8_t lastSum)
    {
        for (; byte != end; ++byte) {
            const uint8_t sum = *byte;
            const uint8_t link = sum - lastSum;
            *byte = static_cast<char>(link ^ lastLink);
            lastLink = link;
            lastSum = sum;
        }
    }

    velk::Encrypt01<char, velk::Random> mStream;
    uint8_t mA;
    uint8_t mB;
};

RecordCoder makeCoder()
{
    Log::Verbose(kTraceTag, "%s", "getCode");
    return RecordCoder(getCode());
}

// No value means that the file could not be opened. A shorter file gives just the bytes it has,
// and anything past the limit is not read.
std::optional<std::vector<char>> readAtMost(const std::string& path, size_t limit)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<char> bytes(limit);
    file.read(bytes.data(), std::ssize(bytes));
    bytes.resize(file.gcount());
    return bytes;
}

bool hasHead(const std::vector<char>& record)
{
    return std::string_view(record.data(), record.size()).starts_with(kHead);
}

} // namespace

std::string GetDocPath(const std::string& name)
{
    return engine::files::documentFolder() + name;
}

// Adds up character times multiplier modulo 2^32: the text "ab" and a multiplier of 3 give 585. It
// is computed once, so later changes of the settings have no effect. The explicit signed char
// gives the same key on processors where plain char is unsigned.
uint32_t getCode()
{
    static const uint32_t code = [] {
        const velk::Settings& settings = velk::Settings::current();
        uint32_t sum = 0;
        for (const signed char character : settings.saveCodeText)
            sum += static_cast<uint32_t>(character) * settings.saveCodeMultiplier;
        return sum;
    }();
    return code;
}

bool replacePrivateFile(const std::string& path, std::string_view content)
{
    // mkstemp makes the file owner-only.
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0)
        return false;
    // A short write counts as a failure. The data must reach the disk before the rename, or a
    // power cut could leave the path naming an incomplete file.
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fdatasync(file) == 0;
    // The close comes first in the condition, so the descriptor is released even after a failed
    // write. The temporary file lies beside its target, which keeps the rename within one file
    // system and therefore atomic.
    if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    unlink(temporary.c_str());
    return false;
}

bool Save(const std::string& name, const void* data, unsigned long length)
{
    Log::Verbose(kTraceTag, "%s %s", "Save", name.c_str());
    const RecordCoder coder = makeCoder();
    if (length > kMaxRecordLength)
        return false;

    std::vector<char> record(kHead.size() + length);
    // The copy of the head returns the position just after it, where the data begins.
    std::copy_n(static_cast<const char*>(data), length, std::ranges::copy(kHead, record.begin()).out);
    coder.encode(record);

    Log::Verbose(kTraceTag, "--- open file");
    if (!replacePrivateFile(GetDocPath(name), {record.data(), record.size()}))
        return false;
    Log::Verbose(kTraceTag, "--- save ok %s", "Save");
    return true;
}

// An empty result can also be a record that was saved with no data.
std::vector<char> Load(const std::string& name)
{
    Log::Verbose(kTraceTag, "%s %s", "Load", name.c_str());
    const RecordCoder coder = makeCoder();
    auto record = readAtMost(GetDocPath(name), kHead.size() + kMaxRecordLength);
    if (!record)
        return {};
    Log::Verbose(kTraceTag, "Load Data size:%d", static_cast<int>(record->size()));
    if (record->size() < kHead.size())
        return {};

    coder.decode(*record);
    if (!hasHead(*record)) {
        Log::Verbose(kTraceTag, "Load Data Error Head");
        return {};
    }
    Log::Verbose(kTraceTag, "Load Data OK");
    return {record->begin() + kHead.size(), record->end()};
}

bool Load(const std::string& name, void* buffer, unsigned long length)
{
    const std::string path = GetDocPath(name);
    Log::Verbose(kTraceTag, "%s %s %s", "Load", name.c_str(), path.c_str());
    const RecordCoder coder = makeCoder();
    auto record = readAtMost(path, kHead.size() + length);
    if (!record || record->size() < kHead.size() + length)
        return false;

    coder.decode(*record);
    if (!hasHead(*record))
        return false;
    // The buffer is first touched here, after every check has passed.
    std::copy_n(record->begin() + kHead.size(), length, static_cast<char*>(buffer));
    Log::Verbose(kTraceTag, "--- load ok");
    return true;
}

} // namespace Zorv
