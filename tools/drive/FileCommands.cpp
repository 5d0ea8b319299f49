// `files ...`: what a bad disk or a meddling user does to the player's document folder.

#include "Commands.h"

#include "engine/Files.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace drive {
namespace {

constexpr size_t kGarbageLength = 300;

/// The files directly in the document folder, or in the folder named there, or only the one named, which may be
/// missing.
std::vector<fs::path> records(Words& words)
{
    fs::path folder = engine::files::documentFolder();
    std::vector<fs::path> found;
    if (!words.empty()) {
        const fs::path named = folder / words.word();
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

void rewrite(const fs::path& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(content.data(), std::ssize(content)))
        throw Failure("cannot write " + path.string());
}

/// Keeps the first half, so that a record's head survives and its body ends early.
void truncate(Session&, Words& words)
{
    for (const fs::path& path : records(words)) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw Failure("there is no record " + path.string());
        std::string content((std::istreambuf_iterator<char>(in)), {});
        content.resize(content.size() / 2);
        rewrite(path, content);
    }
}

/// Also makes the record where there was none.
void garble(Session& session, Words& words)
{
    for (const fs::path& path : records(words)) {
        std::string content(kGarbageLength, '\0');
        for (char& byte : content)
            byte = char(session.random().next());
        rewrite(path, content);
    }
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
        {"truncate", truncate},
        {"garbage", garble},
        {"lock", lock},
        {"unlock", unlock},
    };
    const std::string name = words.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Failure("\"" + name + "\" is none of: garbage lock truncate unlock");
    command->second(session, words);
}

} // namespace

CommandTable fileCommands()
{
    return {{"files", files}};
}

} // namespace drive
