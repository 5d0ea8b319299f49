#include "server/storage/DamagedFile.h"

#include "velk/Exception.h"

#include <array>
#include <ctime>
#include <system_error>

namespace server {
namespace {

/// SQLite keeps a database's log and shared memory beside it under these names, and reads them with it.
constexpr std::array<const char*, 2> kCompanions = {"-wal", "-shm"};

/// Tried after the bare stamp, so that two damages in one second still keep two copies.
constexpr int kMostCopiesInASecond = 1000;

std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix)
{
    return path.parent_path() / (path.filename().string() + suffix);
}

bool anyTaken(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored))
        return true;
    for (const char* companion : kCompanions)
        if (std::filesystem::exists(withSuffix(file, companion), ignored))
            return true;
    return false;
}

std::string stampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path freeName(const std::filesystem::path& database)
{
    const std::string stem = ".damaged-" + stampNow();
    for (int copy = 1; copy <= kMostCopiesInASecond; ++copy) {
        const auto candidate = withSuffix(database, copy == 1 ? stem : stem + "-" + std::to_string(copy));
        if (!anyTaken(candidate))
            return candidate;
    }
    throw velk::Exception("no free name beside " + database.string() + " to keep it under");
}

void move(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error)
        throw velk::Exception("cannot move " + from.string() + " aside: " + error.message());
}

} // namespace

std::filesystem::path setAsideDamaged(const std::filesystem::path& database)
{
    const auto kept = freeName(database);
    // The companions go first: a failure half-way leaves the damaged file where the next start finds it again.
    for (const char* companion : kCompanions) {
        const auto from = withSuffix(database, companion);
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored))
            move(from, withSuffix(kept, companion));
    }
    move(database, kept);
    return kept;
}

} // namespace server
