/*
 * Looks an id up over a read-only connection that is opened on first use and then shared under the
 * mutex.
 */
#include "server/storage/AccountDirectory.h"

#include "server/Basics.h"
#include "velk/Exception.h"
#include "velk/Log.h"

namespace server {

bool AccountDirectory::has(uint32_t playerId)
try {
    const std::lock_guard lock(mMutex);
    // A failed opening throws and leaves this empty, so the next call tries again.
    if (!mDatabase)
        mDatabase.emplace(mPath.string(), Database::kReadOnly);
    return mDatabase->run("SELECT 1 FROM accounts WHERE id = ?", {playerId}).has_value();
} catch (const velk::Exception& error) {
    velk::Log::Error(kLogTag, "%s", error.what());
    return false;
}

} // namespace server
