/*
 * Answers the game's account requests by turning posted form fields into database calls and the
 * results into JSON or a bare code. Most handlers start with Named, which finds the account, marks
 * it active and returns a copy; CreateUser looks it up by device id instead. Changes to that copy
 * reach the database only through Save, while level scores, friends and requests are written
 * directly by their own calls. Refusals are either thrown as RequestError or given as a result or
 * code in the reply. The table at the end ties each handler to its file name.
 */
#include "account_endpoints.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace sugarvane::serving {
namespace {

using json = nlohmann::ordered_json;

// Spans are in seconds, the unit of request.now and of the account times, so they can be
// subtracted from them directly.
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
constexpr int kRecommended = 10;
constexpr int kRandomActive = 5;
constexpr int kTopLength = 10;

Reply Json(const json& value) {
    // A name in bad UTF-8 is sent with its bad bytes replaced, rather than failing every reply
    // that shows the player.
    return {value.dump(-1, ' ', false, json::error_handler_t::replace), "application/json"};
}

// The body is the bare text 5011, not a JSON object like the one Code builds, and the content type
// stays at the default of Reply.
Reply Stored() {
    return {"5011"};
}

// The nested braces make an object, because each inner list is a pair that starts with a string:
// Code("5011.1") gives {"code":"5011.1"}.
Reply Code(std::string_view code) {
    return Json({{"code", code}});
}

// The fields keep this order in the reply, since the json type here is the ordered one. The device
// id and the boosters are left out; handlers that hand back a whole account add booster_value
// themselves.
json Entry(const Account& account) {
    return {{"index_id", account.indexId},    {"id_fb", account.idFb}, {"name", account.name},
            {"level", account.levelActive},   {"star", account.star},  {"coin", account.coin},
            {"index_icon", account.indexIcon}};
}

// Levels go out under their own numbers here, unlike the slots of Restored. Starting from
// json::array() makes an account without scores give [] rather than null.
json LevelScores(Database& database, const Account& account) {
    json scores = json::array();
    for (const LevelScore& score : database.Scores(account.indexId)) {
        scores.push_back({{"level", score.level}, {"score", score.score}});
    }
    return scores;
}

json Entries(const std::vector<Account>& accounts) {
    json entries = json::array();
    for (const Account& account : accounts) entries.push_back(Entry(account));
    return entries;
}

// Each account costs one more query for its scores, so the time grows with the length of the list.
json EntriesWithScores(Database& database, const std::vector<Account>& accounts) {
    json entries = json::array();
    for (const Account& account : accounts) {
        json entry = Entry(account);
        entry["level_score"] = LevelScores(database, account);
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// The account that the field names, which the request makes active.
Account Named(const Request& request, std::string_view field = "index_id") {
    std::optional<Account> account = request.database.Find(request.form.Id(field));
    if (!account) throw RequestError(404, fmt::format("{}: no such account", field));
    // The time is saved at once because several callers only read afterwards. Without it, Rank
    // would give 0 to a player whose last activity lies before the span. The returned copy carries
    // the new time too, so a later Save by the caller keeps it.
    account->active = request.now;
    request.database.Save(*account);
    return *account;
}

/// Links the Facebook id to the account (which the caller saves), taking it off an account
/// without progress. False, and nothing changed, when an account with progress holds it.
bool ClaimFacebook(Database& database, Account& account, const std::string& idFb) {
    // FindByFacebook finds nobody for kNoFacebook, so claiming that value succeeds and simply
    // unlinks the account. An account that already holds the id is not treated as a rival of
    // itself.
    if (const std::optional<Account> holder = database.FindByFacebook(idFb);
        holder && holder->indexId != account.indexId) {
        if (database.HasProgress(*holder)) return false;
        // The old holder must be saved without the id before the caller saves the new one, because
        // the unique index on id_fb refuses two rows with the same Facebook id.
        Account freed = *holder;
        freed.idFb = kNoFacebook;
        database.Save(freed);
    }
    account.idFb = idFb;
    return true;
}

/// Stores each level's best, and returns the level numbers now on the server, joined by ",".
std::string StoreLevels(Database& database, const Account& account,
                        const std::vector<LevelScore>& levels) {
    // The extra element lets a level number be its own index, so every level must lie between 0
    // and kLevels.
    std::vector<bool> listed(kLevels + 1);
    std::string stored;
    for (const LevelScore& level : levels) {
        // Raising comes before the check for duplicates, so each entry of a repeated level counts
        // and the largest score wins. Levels 3, 5, 3 give "3,5". A level is listed even when the
        // stored score was already higher and stayed.
        database.RaiseScore(account.indexId, level);
        if (listed[level.level]) continue;
        listed[level.level] = true;
        stored += fmt::format("{}{}", stored.empty() ? "" : ",", level.level);
    }
    return stored;
}

/// What the game loads as its player on create: the levels by slot, level 1 in slot 0.
json Restored(Database& database, const Account& account) {
    json reply = Entry(account);
    reply["booster_value"] = account.boosterValue;
    json slots = json::array();
    // Only levels with a score get an entry, so slots can be skipped. Level 7 with score 1200
    // becomes {"Level":"6","Score":"1200"}, both as strings.
    for (const LevelScore& score : database.Scores(account.indexId)) {
        slots.push_back(
            {{"Level", std::to_string(score.level - 1)}, {"Score", std::to_string(score.score)}});
    }
    reply["json_levels"] = std::move(slots);
    return reply;
}

/// The fields that turn a create into a create with progress.
constexpr std::string_view kProgressFields[] = {"id_fb", "name",       "level_active", "star",
                                                "coin",  "index_icon", "booster_value"};

Reply CreateUser(const Request& request) {
    Database& database = request.database;
    const Form& form = request.form;
    const std::string imeiId = form.FilledText("imei_id");
    // A known device gets its existing account back, and an unknown one starts from the defaults
    // of Account. The same request therefore both creates and restores.
    const std::optional<Account> found = database.FindByDevice(imeiId);
    Account fresh;
    fresh.imeiId = imeiId;
    Account account = found.value_or(fresh);
    // One of these fields is enough to have the whole progress block read. json_levels is not
    // among them, so levels sent on their own are not stored.
    const bool withProgress = std::ranges::any_of(
        kProgressFields, [&form](std::string_view field) { return form.Has(field); });
    std::vector<LevelScore> levels;
    if (withProgress) {
        const std::string name = form.Name();
        // Level and stars take the larger value, while coins, icon and boosters take what was
        // sent. With level 40 and 90 stars stored, a form with 35 and 95 leaves 40 and 95.
        account.levelActive = std::max<std::int64_t>(account.levelActive, form.LevelActive());
        account.star = std::max(account.star, form.Amount("star"));
        account.coin = form.Amount("coin");
        account.indexIcon = form.Icon();
        account.boosterValue = form.Boosters();
        if (!name.empty()) account.name = name;
        if (form.Has("json_levels")) levels = form.Levels();
        // When an account with progress holds the id, this one keeps the link it had, and the
        // id_fb in the reply shows which one that is.
        ClaimFacebook(database, account, form.Facebook());
    }
    account.active = request.now;
    if (found) {
        database.Save(account);
    } else {
        account.created = request.now;
        // Create returns the account with its index_id, which the level scores below need: their
        // rows refer to an account that must already exist.
        account = database.Create(account);
    }
    const std::string stored = StoreLevels(database, account, levels);
    json reply = Restored(database, account);
    // The key is present only for a create with progress, and is an empty string when no levels
    // came along.
    if (withProgress) reply["level_synch_result"] = stored;
    return Json(reply);
}

// Adds three top lists and then the player's three ranks, with keys such as ListUserTopLevel_Week
// and UserLevelRank_Week. Two loops keep all lists ahead of the ranks in the ordered reply. The
// measures of `self` should match its stored row, since Rank compares them with the other rows.
void AddRankings(json& reply, Database& database, const Account& self, std::int64_t since,
                 std::string_view span) {
    static constexpr std::pair<Measure, std::string_view> kMeasures[] = {
        {Measure::Level, "Level"}, {Measure::Star, "Star"}, {Measure::Coin, "Coin"}};
    for (const auto& [measure, word] : kMeasures) {
        reply[fmt::format("ListUserTop{}{}", word, span)] =
            Entries(database.Top(measure, since, kTopLength));
    }
    for (const auto& [measure, word] : kMeasures) {
        reply[fmt::format("User{}Rank{}", word, span)] = database.Rank(measure, since, self);
    }
}

// Rounds down to midnight UTC. 100000 gives 86400. Adding kDay before the second remainder keeps
// times before 1970 right as well: -1 gives -86400, where a single remainder would give 0.
std::int64_t StartOfDay(std::int64_t now) {
    return now - ((now % kDay) + kDay) % kDay;
}

Reply GetUserInforFromServer(const Request& request) {
    Database& database = request.database;
    const Account self = Named(request);
    json reply;
    reply["ListUserRecommend"] = Entries(database.Strangers(self.indexId, kRecommended));
    const std::vector<Account> friends = database.Friends(self.indexId);
    reply["ListUserFriends"] = EntriesWithScores(database, friends);
    // Random players stand in only for a player without friends; otherwise the key is absent from
    // the reply.
    if (friends.empty()) {
        reply["ListUserFriends_5RandomActive"] = EntriesWithScores(
            database, database.RandomActive(self.indexId, request.now - kWeek, kRandomActive));
    }
    reply["ListUserWaitForAcceptFriends"] = Entries(database.Askers(self.indexId));
    // The rankings without a suffix cover the current UTC day, not the last 24 hours.
    AddRankings(reply, database, self, StartOfDay(request.now), "");
    return Json(reply);
}

Reply GetTop10Week(const Request& request) {
    json reply;
    // Named runs while the arguments are evaluated, so the player counts as active before the
    // first ranking is read. The week is the last 604800 seconds, not a calendar week.
    AddRankings(reply, request.database, Named(request), request.now - kWeek, "_Week");
    return Json(reply);
}

Reply GetTop10AllTime(const Request& request) {
    json reply;
    // The smallest possible time lets every account pass the activity condition, so nobody is
    // ranked 0 here.
    AddRankings(reply, request.database, Named(request), std::numeric_limits<std::int64_t>::min(),
                "_AllTime");
    return Json(reply);
}

Reply PushLevelComplete(const Request& request) {
    const Form& form = request.form;
    Account self = Named(request);
    // The score goes straight to its own table and needs no Save. The stars and coins below
    // replace the stored ones even when they are lower; only the level is held at its maximum.
    request.database.RaiseScore(self.indexId, {form.Level(), form.Amount("score")});
    self.star = form.Amount("star");
    self.coin = form.Amount("coin");
    self.levelActive = std::max<std::int64_t>(self.levelActive, form.LevelActive());
    self.boosterValue = form.Boosters();
    request.database.Save(self);
    return Stored();
}

Reply PushLevelToSynch(const Request& request) {
    const Account self = Named(request);
    return Json(
        {{"level_synch_result", StoreLevels(request.database, self, request.form.Levels())}});
}

Reply UpdateUserInfor(const Request& request) {
    Database& database = request.database;
    const Form& form = request.form;
    Account self = Named(request);
    // The fields present choose one of three updates: imei_id means the whole profile, level means
    // level and stars, and neither means name and icon. imei_id is tested first, so a form with
    // both is a whole profile.
    if (form.Has("imei_id")) {
        const std::string imeiId = form.FilledText("imei_id");
        // The column is unique, so a device id in use elsewhere is answered with a 409 before Save
        // would break that constraint. Comparing with the account's own id first keeps it from
        // colliding with itself.
        if (imeiId != self.imeiId && database.FindByDevice(imeiId)) {
            throw RequestError(409, "imei_id: another account has it");
        }
        const std::string name = form.Name();
        self.imeiId = imeiId;
        if (!name.empty()) self.name = name;
        self.levelActive = std::max<std::int64_t>(self.levelActive, form.LevelActive());
        self.star = form.Amount("star");
        self.coin = form.Amount("coin");
        self.indexIcon = form.Icon();
        self.boosterValue = form.Boosters();
        ClaimFacebook(database, self, form.Facebook());
    } else if (form.Has("level")) {
        self.levelActive = std::max<std::int64_t>(self.levelActive, form.LevelActive("level"));
        self.star = form.Amount("star");
    } else {
        const std::string name = form.Name();
        if (!name.empty()) self.name = name;
        self.indexIcon = form.Icon();
    }
    database.Save(self);
    return Stored();
}

Reply UpdateFacebookInfor(const Request& request) {
    Database& database = request.database;
    const Form& form = request.form;
    Account self = Named(request);
    form.Text("imei_id");
    const std::string idFb = form.Facebook();
    const std::string name = form.Name();
    // Unlinking returns early, so the posted name is not stored in this case.
    if (idFb == kNoFacebook) {
        self.idFb = kNoFacebook;
        database.Save(self);
        return Code("5011.0");
    }
    if (!ClaimFacebook(database, self, idFb)) {
        // A refused claim means that a holder was found and left unchanged, so this second lookup
        // finds it again. Its index_id in server_data is one that UserChooseDataToUpdateFb accepts
        // as cloud_index_id for this Facebook id.
        const Account holder = *database.FindByFacebook(idFb);
        json data = Entry(holder);
        data["booster_value"] = holder.boosterValue;
        data["level_score"] = LevelScores(database, holder);
        return Json({{"code", "5011.2"}, {"server_data", std::move(data)}});
    }
    if (!name.empty()) self.name = name;
    database.Save(self);
    return Code("5011.1");
}

Reply UserChooseDataToUpdateFb(const Request& request) {
    Database& database = request.database;
    const Form& form = request.form;
    Account local = Named(request, "local_index_id");
    std::optional<Account> cloud = database.Find(form.Id("cloud_index_id"));
    if (!cloud) throw RequestError(404, "cloud_index_id: no such account");
    const std::string idFb = form.Facebook();
    if (idFb == kNoFacebook) throw RequestError(400, "id_fb: expected a Facebook id");
    const std::string name = form.Name();
    const std::string choice = form.Text("user_choose");
    const std::optional<Account> holder = database.FindByFacebook(idFb);
    // The link may only be moved from the account that holds it now; otherwise saving `local`
    // could collide with a third account.
    if (!holder || holder->indexId != cloud->indexId) {
        throw RequestError(409, "cloud_index_id: does not hold this id_fb");
    }
    const bool useCloud = choice == "use_cloud";
    // The level, stars, coins and boosters come from the form and may lower the local ones. Only
    // the level scores are copied from the cloud account's rows.
    if (useCloud) {
        local.levelActive = form.LevelActive();
        local.star = form.Amount("star");
        local.coin = form.Amount("coin");
        local.boosterValue = form.Boosters();
        database.CopyScores(cloud->indexId, local.indexId);
    } else if (choice != "keep_local") {
        throw RequestError(400, "user_choose: expected keep_local or use_cloud");
    }
    // The cloud account gives up the link before the local one takes it, as the unique index
    // demands. It keeps its own progress. If both ids name the same account, the later save of
    // `local` restores the link.
    cloud->idFb = kNoFacebook;
    database.Save(*cloud);
    local.idFb = idFb;
    if (!name.empty()) local.name = name;
    database.Save(local);
    return Code(useCloud ? "5011.1" : "5011.0");
}

/// A request may go to another account that is no friend yet, with no request either way.
bool MayAsk(Database& database, std::int64_t from, std::int64_t to) {
    return !database.AreFriends(from, to) && !database.HasRequest(from, to) &&
           !database.HasRequest(to, from);
}

Reply SendRequestFriendFromListIDAndReload(const Request& request) {
    Database& database = request.database;
    const Account self = Named(request);
    for (const std::int64_t id : request.form.Ids("list_friend_index_id")) {
        // Ids that do not qualify are passed over without an error. A repeated id is stopped by
        // MayAsk, which sees the request just added.
        if (id != self.indexId && database.Find(id) && MayAsk(database, self.indexId, id)) {
            database.AddRequest(self.indexId, id);
        }
    }
    // The list is read after the requests are added, so the players just asked are no longer
    // recommended.
    return Json({{"ListUserRecommend", Entries(database.Strangers(self.indexId, kRecommended))},
                 {"ListUserWaitForAcceptFriends", Entries(database.Askers(self.indexId))}});
}

Reply SendAcceptFriendFromID(const Request& request) {
    Database& database = request.database;
    const Account self = Named(request);
    const std::optional<Account> asker = database.Find(request.form.Id("friend_index_id"));
    if (!asker) throw RequestError(404, "friend_index_id: no such account");
    json friends = json::array();
    // Only a request that the other player really sent leads to a friendship. Without one nothing
    // changes and the list comes back empty.
    if (database.HasRequest(asker->indexId, self.indexId)) {
        database.Befriend(asker->indexId, self.indexId);
        friends = EntriesWithScores(database, {*asker});
    }
    return Json({{"ListUserFriends", std::move(friends)}});
}

Reply SendRequestFriendByID(const Request& request) {
    Database& database = request.database;
    const Account self = Named(request);
    const std::optional<Account> other = database.Find(request.form.Id("friend_index_id"));
    // An unknown id and the player's own id get the same answer. EXIST covers both a friendship
    // and a request waiting in either direction.
    if (!other || other->indexId == self.indexId) return Json({{"result", "NO_EXIST"}});
    if (!MayAsk(database, self.indexId, other->indexId)) return Json({{"result", "EXIST"}});
    database.AddRequest(self.indexId, other->indexId);
    return Json({{"result", "OK"}, {"name", other->name}});
}

// The handlers are local to this file, so this table is the only way to reach them: a new one
// needs its row here.
constexpr Endpoint kEndpoints[] = {
    {"CreateUser.php", CreateUser},
    {"GetUserInforFromServer.php", GetUserInforFromServer},
    {"PushLevelComplete.php", PushLevelComplete},
    {"PushLevelToSynch.php", PushLevelToSynch},
    {"UpdateUserInfor.php", UpdateUserInfor},
    {"UpdateFacebookInfor.php", UpdateFacebookInfor},
    {"UserChooseDataToUpdateFb.php", UserChooseDataToUpdateFb},
    {"SendRequestFriendFromListIDAndReload.php", SendRequestFriendFromListIDAndReload},
    {"SendAcceptFriendFromID.php", SendAcceptFriendFromID},
    {"SendRequestFriendByID.php", SendRequestFriendByID, R"({"result":"ERROR"})"},
    {"GetTop10Week.php", GetTop10Week},
    {"GetTop10AllTime.php", GetTop10AllTime},
};

}  // namespace

// The span refers to a constant array that lasts as long as the program, so callers may keep it.
std::span<const Endpoint> AccountEndpoints() {
    return kEndpoints;
}

}  // namespace sugarvane::serving
