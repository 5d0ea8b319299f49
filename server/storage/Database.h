/// One SQLite file. Statements are literals, and values reach them only as bound parameters.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// A transaction begins with the first write and lasts until `commit` or `rollBack`. Failures throw velk::Exception.
class Database {
public:
    /// Only a text known at compile time converts to this.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };

    using Value = std::variant<int64_t, std::string>;
    using Parameters = std::initializer_list<Value>;

    struct Row {
        std::vector<Value> columns;

        int64_t number(size_t column) const { return std::get<int64_t>(columns.at(column)); }
        const std::string& text(size_t column) const { return std::get<std::string>(columns.at(column)); }
    };

    /// The schema is run on every opening.
    Database(const std::string& path, Sql schema);
    /// Only reads, beside a connection that writes; the file must exist.
    enum ReadOnly { kReadOnly };
    Database(const std::string& path, ReadOnly);

    /// Runs the statement and returns its first row, if it has one.
    std::optional<Row> run(Sql sql, Parameters parameters = {});

    void commit();
    void rollBack() noexcept;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void open(const std::string& path, int flags);
    void check(int status) const;
    void execute(Sql sql);
    bool inTransaction() const;
    sqlite3_stmt* prepared(Sql sql);

    std::unique_ptr<sqlite3, Closer> mConnection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> mStatements;
};

} // namespace server
