/// Keeps other servers out of a data folder, where two would overwrite each other's balances.
#pragma once

#include <filesystem>

namespace server {

/// The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder, for its owner alone. Throws velk::Exception when another server has it.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int mDescriptor = -1;
};

} // namespace server
