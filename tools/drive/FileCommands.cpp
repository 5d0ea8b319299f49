// `files ...`: what a bad disk or a meddling user does to the player's document folder.

#include "Commands.h"

#include "engine/Files.h"

#include <fnmatch.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace drive {
namespace {

constexpr size_t kGarbageLength = 300;

/// The files directly in the document folder, or in the folder named there, or only the one named, which may be
/// missing.
std::vector<fs::path> records(const std::optional<std::string>& name)
{
    fs::path folder = engine::files::documentFolder();
    std::vector<fs::path> found;
    if (name) {
        const fs::path named = folder / *name;
        if (!fs::is_directory(named))
            return {named};
        folder = named;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            found.push_back(entry.path());
    if (found.empty())
        throw Failure("the document folder " + folder.string() + " holds no records");
    return found;
}

/// The files of the document folder, or of a folder in it, whose names match the last part, where "*" stands for
/// any run of characters.
std::vector<fs::path> matching(const std::string& pattern)
{
    const fs::path path = fs::path(engine::files::documentFolder()) / pattern;
    std::vector<fs::path> found;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), missing))
        if (fnmatch(path.filename().c_str(), entry.path().filename().c_str(), 0) == 0)
            found.push_back(entry.path());
    return found;
}

std::string readWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure("there is no record " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void rewrite(const fs::path& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(content.data(), std::ssize(content)))
        throw Failure("cannot write " + path.string());
}

bool readAtExit(Words& words)
{
    if (!words.accept("at"))
        return false;
    if (!words.accept("exit"))
        throw Failure("\"at\" goes with \"exit\"");
    return true;
}

/// `[NAME] [at exit]`: the records to spoil, and whether that waits until the game and its server have closed them,
/// as a crash would leave them for the next start.
void spoil(Session& session, Words& words, std::function<void(const fs::path&)> spoilOne)
{
    bool atExit = readAtExit(words);
    std::optional<std::string> name;
    if (!atExit && !words.empty()) {
        name = words.word();
        atExit = readAtExit(words);
    }
    const auto spoilAll = [name, spoilOne] {
        for (const fs::path& path : records(name))
            spoilOne(path);
    };
    if (atExit)
        session.atExit(spoilAll);
    else
        spoilAll();
}

/// Keeps the first half, so that a record's head survives and its body ends early.
void truncate(Session& session, Words& words)
{
    spoil(session, words, [](const fs::path& path) {
        std::string content = readWhole(path);
        content.resize(content.size() / 2);
        rewrite(path, content);
    });
}

/// Also makes the record where there was none. The bytes are drawn now, so that the run repeats.
void garble(Session& session, Words& words)
{
    std::string content(kGarbageLength, '\0');
    for (char& byte : content)
        byte = char(session.random().next());
    spoil(session, words, [content](const fs::path& path) { rewrite(path, content); });
}

/// `count PATTERN N`: exactly that many files match.
void count(Session&, Words& words)
{
    const std::string pattern = words.word();
    const auto expected = size_t(words.number());
    const auto found = matching(pattern);
    if (found.size() != expected)
        throw Failure(std::to_string(found.size()) + " files match " + pattern + ", not " + std::to_string(expected));
}

/// `note NAME`, then `holds PATTERN`: the one file that matches holds the bytes that the named one held, wherever
/// they have gone since.
void note(Session& session, Words& words)
{
    session.notedBytes() = readWhole(fs::path(engine::files::documentFolder()) / words.word());
}

void holds(Session& session, Words& words)
{
    const std::string pattern = words.word();
    const auto found = matching(pattern);
    if (found.size() != 1)
        throw Failure(std::to_string(found.size()) + " files match " + pattern + ", not one");
    if (!session.notedBytes() || readWhole(found.front()) != *session.notedBytes())
        throw Failure(found.front().string() + " does not hold the bytes noted");
}

/// The superuser writes past permissions; this thread, which is the client's, gives up that right while the folder
/// is locked. Threads that the client starts from now on inherit the loss.
void overridePermissions(bool allowed)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
        const uint32_t bit = CAP_TO_MASK(capability);
        uint32_t& effective = data[CAP_TO_INDEX(capability)].effective;
        effective = allowed ? effective | (data[CAP_TO_INDEX(capability)].permitted & bit) : effective & ~bit;
    }
    if (syscall(SYS_capset, &header, data) != 0)
        throw Failure("cannot change this thread's capabilities");
}

void lock(Session&, Words&)
{
    const fs::path folder = engine::files::documentFolder();
    overridePermissions(false);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            fs::permissions(entry.path(), fs::perms::owner_read);
    if (std::ofstream(folder / "probe"))
        throw Failure("the document folder can still be written");
}

void unlock(Session&, Words&)
{
    const fs::path folder = engine::files::documentFolder();
    fs::permissions(folder, fs::perms::owner_all);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    overridePermissions(true);
}

void files(Session& session, Words& words)
{
    static const CommandTable commands = {
        {"truncate", truncate}, {"garbage", garble}, {"lock", lock},   {"unlock", unlock},
        {"count", count},       {"note", note},      {"holds", holds},
    };
    const std::string name = words.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Failure("\"" + name + "\" is none of: count garbage holds lock note truncate unlock");
    command->second(session, words);
}

} // namespace

CommandTable fileCommands()
{
    return {{"files", files}};
}

} // namespace drive
