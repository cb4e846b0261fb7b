/*
 * Ties SQLite's handles to object lifetimes and turns its error codes into exceptions. A Statement
 * borrows the Connection's handle, so the Connection must outlive it. Values are bound first, then
 * Step moves to a row, and only then can its columns be read.
 */
#include "sqlite.h"

#include <stdexcept>

#include <sqlite3.h>

namespace sugarvane::serving {
namespace {

/// Another thread of the server may hold the file for a moment.
constexpr int kBusyMilliseconds = 5000;

[[noreturn]] void Fail(sqlite3* connection) {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) {
    const int opened = sqlite3_open_v2(file.c_str(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // The message is copied before the close because it belongs to the handle, which is null
        // only when SQLite could not allocate one. The destructor does not run after a throwing
        // constructor, so the handle is closed here.
        const std::string message = handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(opened);
        sqlite3_close(handle_);
        throw std::runtime_error("cannot open the database " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(handle_, kBusyMilliseconds);
}

Connection::~Connection() {
    sqlite3_close(handle_);
}

void Connection::Execute(const char* sql) {
    if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(handle_);
}

std::int64_t Connection::LastInsertId() const {
    return sqlite3_last_insert_rowid(handle_);
}

Statement::Statement(const Connection& connection, std::string_view sql)
    : connection_(connection.get()) {
    // The length is passed because a string_view need not end in a NUL.
    if (sqlite3_prepare_v2(connection_, sql.data(), int(sql.size()), &handle_, nullptr) !=
        SQLITE_OK) {
        Fail(connection_);
    }
}

Statement::~Statement() {
    sqlite3_finalize(handle_);
}

bool Statement::Step() {
    const int result = sqlite3_step(handle_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail(connection_);
    return false;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(handle_, column);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    // A NULL column reads as "", and the byte count keeps any embedded NUL.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(handle_, column))) : "";
}

void Statement::BindNext(std::int64_t value) {
    // SQLite numbers parameters from 1, hence the increment first. The count is never reset, so a
    // later Bind continues after the last value.
    if (sqlite3_bind_int64(handle_, ++bound_, value) != SQLITE_OK) Fail(connection_);
}

void Statement::BindNext(std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which may be gone by the time of Step.
    if (sqlite3_bind_text(handle_, ++bound_, value.data(), int(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(connection_);
    }
}

}  // namespace sugarvane::serving
