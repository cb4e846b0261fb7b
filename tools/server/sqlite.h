// A thin hold on SQLite: a connection, and statements whose values are always bound, never
// written into the SQL text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace sugarvane::serving {

/// An open database file. Every failure throws a `std::runtime_error` with SQLite's message.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Runs SQL that takes no values and returns no rows, such as the schema.
    void Execute(const char* sql);

    /// The rowid of the row inserted last.
    std::int64_t LastInsertId() const;

    sqlite3* get() const { return handle_; }

private:
    sqlite3* handle_ = nullptr;
};

/// One prepared statement. Values are bound in the order of their `?`, from the first.
class Statement {
public:
    Statement(const Connection& connection, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    template <typename... Values>
    Statement& Bind(const Values&... values) {
        (BindNext(values), ...);
        return *this;
    }

    /// Moves to the next row; false when there is none (or the statement was not a query).
    bool Step();

    /// Runs a statement that returns no rows.
    void Run() { Step(); }

    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    void BindNext(std::int64_t value);
    void BindNext(int value) { BindNext(std::int64_t(value)); }
    void BindNext(std::string_view value);
    void BindNext(const std::string& value) { BindNext(std::string_view(value)); }
    void BindNext(const char* value) { BindNext(std::string_view(value)); }

    sqlite3* connection_;
    sqlite3_stmt* handle_ = nullptr;
    int bound_ = 0;
};

}  // namespace sugarvane::serving
