/// Whether an account exists, for threads other than the hall's, such as the gate's: a read-only connection of its own.
#pragma once

#include "server/storage/Database.h"

#include <filesystem>
#include <mutex>

namespace server {

/// Thread-safe.
class AccountDirectory {
public:
    /// Opens the database when it is first asked, since the hall makes it.
    explicit AccountDirectory(std::filesystem::path database) : mPath(std::move(database)) {}

    /// False too while the database cannot be read.
    bool has(uint32_t playerId);

private:
    const std::filesystem::path mPath;
    std::mutex mMutex;
    std::optional<Database> mDatabase;
};

} // namespace server
