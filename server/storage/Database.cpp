#include "server/storage/Database.h"

#include "server/storage/DamagedFile.h"
#include "velk/Exception.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace server {
namespace {

/// An extended result code holds its primary one in the low byte.
constexpr int kPrimaryCodeMask = 0xff;

int bind(sqlite3_stmt* statement, int index, const Database::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_TRANSIENT);
    return sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
}

Database::Row readRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(int64_t(sqlite3_column_int64(statement, column)));
        }
    }
    return row;
}

/// The accounts are for the server's owner alone, also in a folder that others may read. SQLite gives its -wal and
/// -shm the database's own mode, and those of an earlier run are put right here.
void keepToOwner(const std::string& path)
{
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file < 0 || fchmod(file, kOwnerOnly) != 0) {
        if (file >= 0)
            close(file);
        throw velk::Exception("cannot keep the server's database to its owner: " + path);
    }
    close(file);
    for (const char* companion : {"-wal", "-shm"}) {
        const std::string companionPath = path + companion;
        if (chmod(companionPath.c_str(), kOwnerOnly) != 0 && errno != ENOENT)
            throw velk::Exception("cannot keep the server's database to its owner: " + companionPath);
    }
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path, Sql schema)
{
    keepToOwner(path);
    open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    // Every shot at a fish is a commit. This way one outlives the process without waiting for the disk.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    execute(schema);
}

Database::Database(const std::string& path, ReadOnly)
{
    open(path, SQLITE_OPEN_READONLY);
}

void Database::open(const std::string& path, int flags)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    mConnection.reset(connection);
    check(status);
}

std::optional<Database::Row> Database::run(Sql sql, Parameters parameters)
{
    sqlite3_stmt* statement = prepared(sql);
    if (!sqlite3_stmt_readonly(statement) && !inTransaction())
        execute("BEGIN");

    int index = 0;
    for (const Value& value : parameters)
        check(bind(statement, ++index, value));

    std::optional<Row> row;
    if (sqlite3_step(statement) == SQLITE_ROW)
        row = readRow(statement);
    // Resetting reports the step's failure.
    check(sqlite3_reset(statement));
    return row;
}

void Database::commit()
{
    if (inTransaction())
        execute("COMMIT");
}

void Database::rollBack() noexcept
{
    if (inTransaction())
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(int status) const
{
    if (status == SQLITE_OK)
        return;
    // Such a file stays damaged however often it is opened again, unlike a busy or full disk.
    const int primary = status & kPrimaryCodeMask;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    throw velk::Exception(std::string("the server's database: ") + sqlite3_errmsg(mConnection.get()),
                          damaged ? kDamagedDatabase : 0);
}

void Database::execute(Sql sql)
{
    check(sqlite3_exec(mConnection.get(), sql.text, nullptr, nullptr, nullptr));
}

bool Database::inTransaction() const
{
    return !sqlite3_get_autocommit(mConnection.get());
}

sqlite3_stmt* Database::prepared(Sql sql)
{
    auto& kept = mStatements[sql.text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(mConnection.get(), sql.text, -1, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

} // namespace server
