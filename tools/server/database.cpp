/*
 * Stores and queries the server's records through SQL statements on one SQLite connection. Every
 * read of accounts goes through Select, which fixes the column order and leaves the filter, order
 * and limit to its caller. Rules such as one account per Facebook id or one score per level rest
 * on the keys of the schema, and the writes use conflict clauses to build on them. Methods that
 * run several statements open no transaction themselves, so a caller who needs them to succeed or
 * fail together wraps them in Transaction.
 */
#include "database.h"

#include <iterator>

#include <fmt/core.h>

namespace sugarvane::serving {
namespace {

// Values are always bound. The only text joined into SQL is these constants.

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    index_id INTEGER PRIMARY KEY AUTOINCREMENT,
    imei_id TEXT NOT NULL UNIQUE,
    id_fb TEXT NOT NULL,
    name TEXT NOT NULL,
    level_active INTEGER NOT NULL,
    star INTEGER NOT NULL,
    coin INTEGER NOT NULL,
    index_icon INTEGER NOT NULL,
    booster_value TEXT NOT NULL,
    created INTEGER NOT NULL,
    active INTEGER NOT NULL);
-- A Facebook account is linked to one account at most.
CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_facebook ON accounts (id_fb)
    WHERE id_fb <> '1111111111';
CREATE INDEX IF NOT EXISTS accounts_by_activity ON accounts (active);

CREATE TABLE IF NOT EXISTS level_scores (
    index_id INTEGER NOT NULL REFERENCES accounts,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    PRIMARY KEY (index_id, level)) WITHOUT ROWID;

-- Both ways: a row for each of the two friends.
CREATE TABLE IF NOT EXISTS friends (
    index_id INTEGER NOT NULL REFERENCES accounts,
    friend_id INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (index_id, friend_id)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS friend_requests (
    from_id INTEGER NOT NULL REFERENCES accounts,
    to_id INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (from_id, to_id)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS friend_requests_by_receiver ON friend_requests (to_id);

CREATE TABLE IF NOT EXISTS best_scores (
    fb_id TEXT NOT NULL,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    star INTEGER NOT NULL,
    PRIMARY KEY (fb_id, level)) WITHOUT ROWID;
)";

/// The columns of an `Account`, in its order.
constexpr const char* kColumns =
    "index_id, imei_id, id_fb, name, level_active, star, coin, index_icon, booster_value, "
    "created, active";

// A column name cannot be bound as a value, so it is joined into the SQL text. Returning only
// fixed names keeps outside text from getting there.
const char* Column(Measure measure) {
    switch (measure) {
        case Measure::Level: return "level_active";
        case Measure::Star: return "star";
        case Measure::Coin: return "coin";
    }
    return "level_active";
}

// Must match Column case by case: Rank compares this value with that column, and a mismatch would
// count one measure against another.
std::int64_t MeasureOf(const Account& account, Measure measure) {
    switch (measure) {
        case Measure::Level: return account.levelActive;
        case Measure::Star: return account.star;
        case Measure::Coin: return account.coin;
    }
    return 0;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(file) {
    // SQLite keeps WAL mode in the file, but foreign key checks belong to the connection and must
    // be turned on at each opening.
    connection_.Execute("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON;");
    // Runs at every opening. IF NOT EXISTS leaves present tables as they are, so a column added to
    // the schema text does not appear in an existing file.
    connection_.Execute(kSchema);
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock at the start, so a request that reads first cannot fail later
    // when it turns to writing. SQLite does not nest BEGIN, so only one Transaction may be open on
    // a connection.
    database_.connection_.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (done_) return;
    // The destructor may run while another exception is on its way, and a second one escaping here
    // would end the program.
    try {
        database_.connection_.Execute("ROLLBACK");
    } catch (const std::exception&) {
        // SQLite has rolled back by itself, after the failure that brought us here.
    }
}

void Database::Transaction::Commit() {
    database_.connection_.Execute("COMMIT");
    // Set only after COMMIT has succeeded; if it throws, the destructor still rolls back.
    done_ = true;
}

template <typename... Values>
std::vector<Account> Database::Select(std::string_view rest, const Values&... values) {
    // `rest` follows the table name directly, so it can start with an alias, as in Strangers, as
    // well as with WHERE.
    Statement query(connection_, fmt::format("SELECT {} FROM accounts {}", kColumns, rest));
    query.Bind(values...);
    std::vector<Account> accounts;
    while (query.Step()) {
        // Fields are filled by position. A new column must take the same place in kColumns, in
        // Account and in this list, or values land in the wrong fields.
        accounts.push_back({query.Integer(0), query.Text(1), query.Text(2), query.Text(3),
                            query.Integer(4), query.Integer(5), query.Integer(6), query.Integer(7),
                            query.Text(8), query.Integer(9), query.Integer(10)});
    }
    return accounts;
}

namespace {

// Takes the vector by value so that the account can be moved out. The callers filter on unique
// columns, so there is at most one row to lose nothing from.
std::optional<Account> First(std::vector<Account> accounts) {
    if (accounts.empty()) return {};
    return std::move(accounts.front());
}

}  // namespace

std::optional<Account> Database::Find(std::int64_t indexId) {
    return First(Select("WHERE index_id = ?", indexId));
}

std::optional<Account> Database::FindByDevice(const std::string& imeiId) {
    return First(Select("WHERE imei_id = ?", imeiId));
}

std::optional<Account> Database::FindByFacebook(const std::string& idFb) {
    // Many unlinked accounts share this value, which the unique index leaves out, so a query would
    // return an arbitrary one of them.
    if (idFb == kNoFacebook) return {};
    return First(Select("WHERE id_fb = ?", idFb));
}

Account Database::Create(Account account) {
    // The row takes its index_id first, from which the default name follows.
    Statement(connection_,
              "INSERT INTO accounts (imei_id, id_fb, name, level_active, star, coin, index_icon, "
              "booster_value, created, active) VALUES (?1, ?2, '', 0, 0, 0, 0, '', ?3, ?3)")
        .Bind(account.imeiId, kNoFacebook, account.created)
        .Run();
    // Must be read before another insert on this connection replaces it.
    account.indexId = connection_.LastInsertId();
    // Five digits is a minimum width: 42 gives Player_00042 and 123456 gives Player_123456.
    if (account.name.empty()) account.name = fmt::format("Player_{:05}", account.indexId);
    // The insert wrote only placeholders for most fields, and this fills in the real ones. If it
    // fails, for example on a Facebook id in use, the placeholder row remains unless a surrounding
    // transaction is rolled back.
    Save(account);
    return account;
}

// Writes the whole copy, so of two copies of one account the one saved last overwrites the other's
// changes. An index_id without a row updates nothing and raises no error.
void Database::Save(const Account& account) {
    Statement update(connection_,
                     "UPDATE accounts SET imei_id = ?, id_fb = ?, name = ?, level_active = ?, "
                     "star = ?, coin = ?, index_icon = ?, booster_value = ?, active = ? "
                     "WHERE index_id = ?");
    update
        .Bind(account.imeiId, account.idFb, account.name, account.levelActive, account.star,
              account.coin, account.indexIcon, account.boosterValue, account.active,
              account.indexId)
        .Run();
}

bool Database::HasProgress(const Account& account) {
    // The level answers without a query. Otherwise one score above 0 is enough; a stored 0 does
    // not count, just as Scores leaves it out.
    if (account.levelActive > 0) return true;
    Statement query(connection_,
                    "SELECT 1 FROM level_scores WHERE index_id = ? AND score > 0 LIMIT 1");
    return query.Bind(account.indexId).Step();
}

std::vector<LevelScore> Database::Scores(std::int64_t indexId) {
    Statement query(connection_,
                    "SELECT level, score FROM level_scores WHERE index_id = ? AND score > 0 "
                    "ORDER BY level");
    query.Bind(indexId);
    std::vector<LevelScore> scores;
    while (query.Step()) scores.push_back({int(query.Integer(0)), query.Integer(1)});
    return scores;
}

void Database::RaiseScore(std::int64_t indexId, const LevelScore& score) {
    // In the update, plain `score` is the stored value and excluded.score the new one. With 500
    // stored, 300 leaves 500 and 700 makes it 700. The account must exist, because of the foreign
    // key.
    Statement upsert(connection_,
                     "INSERT INTO level_scores (index_id, level, score) VALUES (?, ?, ?) "
                     "ON CONFLICT (index_id, level) DO UPDATE SET "
                     "score = max(score, excluded.score)");
    upsert.Bind(indexId, score.level, score.score).Run();
}

void Database::CopyScores(std::int64_t from, std::int64_t to) {
    // Without this check the DELETE would wipe the very scores that are to be copied.
    if (from == to) return;
    // The old rows must go first: a level in both accounts would break the primary key, and a
    // level only in `to` would survive the copy.
    Statement(connection_, "DELETE FROM level_scores WHERE index_id = ?").Bind(to).Run();
    Statement(connection_,
              "INSERT INTO level_scores (index_id, level, score) "
              "SELECT ?, level, score FROM level_scores WHERE index_id = ?")
        .Bind(to, from)
        .Run();
}

bool Database::AreFriends(std::int64_t one, std::int64_t other) {
    // Looking one way is enough, because Befriend writes a row for each direction.
    Statement query(connection_, "SELECT 1 FROM friends WHERE index_id = ? AND friend_id = ?");
    return query.Bind(one, other).Step();
}

// Has a direction: a request from 1 to 2 is not found when asked from 2 to 1.
bool Database::HasRequest(std::int64_t from, std::int64_t to) {
    Statement query(connection_, "SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?");
    return query.Bind(from, to).Step();
}

void Database::AddRequest(std::int64_t from, std::int64_t to) {
    // Repeating a request changes nothing. IGNORE covers the duplicate key only; an id without an
    // account still fails on the foreign key.
    Statement(connection_, "INSERT OR IGNORE INTO friend_requests (from_id, to_id) VALUES (?, ?)")
        .Bind(from, to)
        .Run();
}

void Database::Befriend(std::int64_t one, std::int64_t other) {
    // Clears requests in both directions, so neither player is left with one waiting from a
    // friend. The order of the two ids makes no difference.
    Statement(connection_,
              "DELETE FROM friend_requests WHERE (from_id = ?1 AND to_id = ?2) OR "
              "(from_id = ?2 AND to_id = ?1)")
        .Bind(one, other)
        .Run();
    Statement(connection_,
              "INSERT OR IGNORE INTO friends (index_id, friend_id) VALUES (?1, ?2), (?2, ?1)")
        .Bind(one, other)
        .Run();
}

std::vector<Account> Database::Friends(std::int64_t indexId) {
    return Select(
        "WHERE index_id IN (SELECT friend_id FROM friends WHERE index_id = ?) "
        "ORDER BY index_id",
        indexId);
}

std::vector<Account> Database::Askers(std::int64_t indexId) {
    // Uses the index on to_id, since the primary key of the requests starts with from_id and does
    // not help to find the receivers.
    return Select(
        "WHERE index_id IN (SELECT from_id FROM friend_requests WHERE to_id = ?) "
        "ORDER BY index_id",
        indexId);
}

std::vector<Account> Database::Strangers(std::int64_t indexId, int limit) {
    // The alias is needed because friends has an index_id of its own: without it, the inner query
    // would compare friend_id with that column instead of the account's.
    return Select(
        "AS other WHERE index_id <> ?1 "
        "AND NOT EXISTS (SELECT 1 FROM friends "
        "    WHERE index_id = ?1 AND friend_id = other.index_id) "
        "AND NOT EXISTS (SELECT 1 FROM friend_requests "
        "    WHERE (from_id = ?1 AND to_id = other.index_id) "
        "       OR (from_id = other.index_id AND to_id = ?1)) "
        "ORDER BY active DESC, index_id LIMIT ?2",
        indexId, limit);
}

std::vector<Account> Database::RandomActive(std::int64_t indexId, std::int64_t since, int limit) {
    // Gives every matching account a random sort key before the limit applies, so the cost follows
    // the number of active accounts, not `limit`.
    return Select("WHERE index_id <> ? AND active >= ? ORDER BY random() LIMIT ?", indexId, since,
                  limit);
}

std::vector<Account> Database::Top(Measure measure, std::int64_t since, int limit) {
    // The tie on index_id makes the order complete, and Rank counts by the same order, so the two
    // agree on places.
    return Select(
        fmt::format("WHERE active >= ? ORDER BY {} DESC, index_id LIMIT ?", Column(measure)), since,
        limit);
}

std::int64_t Database::Rank(Measure measure, std::int64_t since, const Account& account) {
    // An account outside the span is missing from the matching top list, so it gets 0 instead of a
    // place among the others.
    if (account.active < since) return 0;
    // Counts the accounts ahead: a higher value, or the same value with a lower index_id. With 50
    // for id 7 and 40 for ids 3 and 9, account 9 has two ahead and ranks 3. {0} is filled in by
    // fmt, while ?1 to ?3 are bound.
    Statement query(connection_, fmt::format("SELECT count(*) FROM accounts WHERE active >= ?1 "
                                             "AND ({0} > ?2 OR ({0} = ?2 AND index_id < ?3))",
                                             Column(measure)));
    // The result of Step needs no check, because count(*) without grouping gives exactly one row.
    query.Bind(since, MeasureOf(account, measure), account.indexId).Step();
    return 1 + query.Integer(0);
}

void Database::RaiseBest(const std::string& idFb, int level, const Best& best) {
    // Score and stars change together, so the stars can drop: 900 with 3 stars gives way to 1000
    // with 2. An equal score fails the WHERE and leaves the row alone, even if it brings more
    // stars.
    Statement upsert(connection_,
                     "INSERT INTO best_scores (fb_id, level, score, star) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (fb_id, level) DO UPDATE SET "
                     "score = excluded.score, star = excluded.star "
                     "WHERE excluded.score > score");
    upsert.Bind(idFb, level, best.score, best.star).Run();
}

std::optional<Best> Database::FindBest(const std::string& idFb, int level) {
    Statement query(connection_,
                    "SELECT score, star FROM best_scores WHERE fb_id = ? AND level = ?");
    // Columns may be read only once Step has found a row; without one the result is empty, which
    // differs from a stored best of 0.
    if (!query.Bind(idFb, level).Step()) return {};
    return Best{query.Integer(0), query.Integer(1)};
}

}  // namespace sugarvane::serving
