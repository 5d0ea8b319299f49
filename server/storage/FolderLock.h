/// Keeps other servers out of a data folder, where two would overwrite each other's balances.
#pragma once

#include <filesystem>

namespace server {

/// The code of the velk::Exception thrown when another server has the folder.
inline constexpr int kFolderTaken = 26012;

/// The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder, for its owner alone. Throws velk::Exception, with the code kFolderTaken when another server
    /// has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor = -1;
};

} // namespace server
