/*
 * Holds an exclusive flock on the data folder itself from construction to destruction, through one
 * open descriptor.
 */
#include "server/storage/FolderLock.h"

#include "velk/Exception.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace server {

FolderLock::FolderLock(const fs::path& folder)
{
    // A folder that was already there keeps its permissions.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);

    mDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mDescriptor < 0)
        throw velk::Exception("cannot open " + folder.string());
    // Without LOCK_NB this would wait for the other holder instead of failing.
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // No destructor runs after a constructor throws, so the descriptor is closed here.
        close(mDescriptor);
        throw velk::Exception("another Game Hall is running with its accounts in " + folder.string() +
                                  ": close it, or give this one a folder of its own with --data DIR",
                              kFolderTaken);
    }
}

FolderLock::~FolderLock()
{
    close(mDescriptor);
}

} // namespace server
