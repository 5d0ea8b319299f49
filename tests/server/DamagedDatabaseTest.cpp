/*
 * Puts bytes that are no database where the server looks for its own, then checks what the server
 * and setAsideDamaged do with them. A start must fail with the agreed code and leave the bytes
 * alone. Moving them aside must keep every byte under a new name beside the old one, after which a
 * server can start in the same folder.
 */
#include "server/LocalServer.h"
#include "server/storage/DamagedFile.h"
#include "support/TempFolder.h"
#include "velk/Exception.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr const char* kDatabase = "hall.sqlite";
constexpr std::string_view kNoDatabase = "these bytes were never a database, though they sit where one should be";

server::Options optionsIn(const TempFolder& folder)
{
    return {.dataFolder = folder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES, .stepped = true};
}

/// The names in the folder other than the live database and its companions, with what each holds.
std::map<std::string, std::string> keptCopies(const TempFolder& folder)
{
    // Companions of a kept copy match the same prefix, so a copy with a "-wal" beside it counts as
    // two entries here.
    std::map<std::string, std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(kDatabase) + ".damaged-"))
            kept[name] = folder.read(name);
    }
    return kept;
}

} // namespace

TEST(DamagedDatabaseTest, a_file_that_is_no_database_stops_the_server_with_its_own_code)
{
    TempFolder folder;
    folder.write(kDatabase, kNoDatabase);
    try {
        server::LocalServer server(optionsIn(folder));
        // Reached only if the constructor returns, so a start without an exception fails the test
        // instead of skipping the check of the code.
        FAIL() << "the server started over a damaged database";
    } catch (const velk::Exception& error) {
        EXPECT_EQ(error.code(), server::kDamagedDatabase) << error.what();
    }
    EXPECT_EQ(folder.read(kDatabase), kNoDatabase) << "trying to open it changed it";
}

TEST(DamagedDatabaseTest, moving_aside_takes_the_companions_and_lets_a_new_hall_start)
{
    TempFolder folder;
    folder.write(kDatabase, kNoDatabase);
    folder.write(std::string(kDatabase) + "-wal", "log");
    folder.write(std::string(kDatabase) + "-shm", "memory");

    const auto kept = server::setAsideDamaged(folder.path(kDatabase));

    EXPECT_EQ(kept.parent_path(), std::filesystem::path(folder.path(kDatabase)).parent_path());
    EXPECT_EQ(folder.read(kept.filename().string()), kNoDatabase);
    EXPECT_EQ(folder.read(kept.filename().string() + "-wal"), "log");
    EXPECT_EQ(folder.read(kept.filename().string() + "-shm"), "memory");
    // The empty suffix stands for the database itself, so the loop checks that none of the three
    // old names is left.
    for (const char* live : {"", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(folder.path(kDatabase + std::string(live)))) << live;

    // Starts in the very folder that held the damage, which works only because the bad file no
    // longer has the live name.
    server::LocalServer server(optionsIn(folder));
    EXPECT_TRUE(server.isRunning());
}

TEST(DamagedDatabaseTest, a_second_damage_keeps_the_first_copy)
{
    TempFolder folder;
    const std::set<std::string> damages = {"first damage", "second damage", "third damage"};
    for (const auto& damage : damages) {
        folder.write(kDatabase, damage);
        server::setAsideDamaged(folder.path(kDatabase));
    }

    std::set<std::string> keptBytes;
    for (const auto& [name, bytes] : keptCopies(folder))
        keptBytes.insert(bytes);
    // Compares contents and not names. Had the second move overwritten the first copy, two of the
    // three texts would be left and the sets would differ.
    EXPECT_EQ(keptBytes, damages);
}

TEST(DamagedDatabaseTest, a_lone_file_is_moved_without_companions_to_invent)
{
    TempFolder folder;
    folder.write(kDatabase, kNoDatabase);
    const auto kept = server::setAsideDamaged(folder.path(kDatabase));
    EXPECT_FALSE(std::filesystem::exists(kept.string() + "-wal"));
    // One entry means the copy alone, since an invented "-wal" or "-shm" would raise the count.
    EXPECT_EQ(keptCopies(folder).size(), 1u);
}

TEST(DamagedDatabaseTest, a_missing_file_is_an_error_not_a_silent_success)
{
    TempFolder folder;
    EXPECT_THROW(server::setAsideDamaged(folder.path(kDatabase)), velk::Exception);
}
