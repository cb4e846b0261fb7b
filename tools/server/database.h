// The server's records in one SQLite file: the accounts, their best score on every level, the
// friends and the requests between them, the rankings, and the score server's bests.
//
// The schema is made when the file is new and kept from then on. The file is in WAL mode. One
// `Database` is used by one thread at a time; `Transaction` makes a request all or nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms.h"
#include "sqlite.h"

namespace sugarvane::serving {

/// One player's account. Times are seconds since 1970 (UTC).
struct Account {
    std::int64_t indexId = 0;
    std::string imeiId;
    std::string idFb = std::string(kNoFacebook);
    std::string name;  ///< Empty before it is created: then it becomes "Player_00042".
    std::int64_t levelActive = 0, star = 0, coin = 0, indexIcon = 12;
    std::string boosterValue = "0v0v0v0v0v0v0v0";
    std::int64_t created = 0, active = 0;
};

/// What a ranking orders by, from the highest down.
enum class Measure { Level, Star, Coin };

/// A best of the score server: a score and its stars.
struct Best {
    std::int64_t score = 0, star = 0;
};

class Database {
public:
    /// Opens the file, or makes it with the schema.
    explicit Database(const std::filesystem::path& file);

    /// Everything done while it lives is undone, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void Commit();

    private:
        Database& database_;
        bool done_ = false;
    };

    // ---- Accounts.

    std::optional<Account> Find(std::int64_t indexId);
    std::optional<Account> FindByDevice(const std::string& imeiId);
    /// The one account that holds this Facebook id; none for `kNoFacebook`.
    std::optional<Account> FindByFacebook(const std::string& idFb);

    /// Adds the account, with the next index_id, and returns it as stored.
    Account Create(Account account);
    /// Stores every field of the account but its index_id and created time.
    void Save(const Account& account);

    /// A level won or a score is progress that a Facebook link must not throw away.
    bool HasProgress(const Account& account);

    // ---- Levels.

    /// The levels with a score above 0, by level number.
    std::vector<LevelScore> Scores(std::int64_t indexId);
    /// The level's best becomes the larger of the stored one and `score`.
    void RaiseScore(std::int64_t indexId, const LevelScore& score);
    /// The account `to` gets the level scores of `from`, instead of its own.
    void CopyScores(std::int64_t from, std::int64_t to);

    // ---- Friends.

    bool AreFriends(std::int64_t one, std::int64_t other);
    bool HasRequest(std::int64_t from, std::int64_t to);
    void AddRequest(std::int64_t from, std::int64_t to);
    /// They become friends, and the requests between them are gone.
    void Befriend(std::int64_t one, std::int64_t other);

    std::vector<Account> Friends(std::int64_t indexId);
    /// The players whose request to this one waits.
    std::vector<Account> Askers(std::int64_t indexId);
    /// Others who are not friends and have no request pending either way, most recently active
    /// first.
    std::vector<Account> Strangers(std::int64_t indexId, int limit);
    /// Others active since `since`, chosen at random.
    std::vector<Account> RandomActive(std::int64_t indexId, std::int64_t since, int limit);

    // ---- Rankings, among the accounts active since `since`, ties by index_id.

    std::vector<Account> Top(Measure measure, std::int64_t since, int limit);
    /// 1 + those before the player; 0 when the player was not active since then.
    std::int64_t Rank(Measure measure, std::int64_t since, const Account& account);

    // ---- The score server: bests by Facebook id and level.

    /// Keeps the score and its stars when the score beats the stored one.
    void RaiseBest(const std::string& idFb, int level, const Best& best);
    std::optional<Best> FindBest(const std::string& idFb, int level);

private:
    /// The accounts of "SELECT columns FROM accounts " + `rest`, with the values bound.
    template <typename... Values>
    std::vector<Account> Select(std::string_view rest, const Values&... values);

    Connection connection_;
};

}  // namespace sugarvane::serving
