/*
 * Stores and fetches level scores over HTTP and reconciles the player's stored result with the one
 * in `GameData`. Each request routine hashes some of its values with the key, starts a GET, yields
 * frame by frame until the exchange is done, and reads the reply only then. OnCreate has to come
 * first, since it fills in the key and the URLs that the routines use. The player's own read may
 * start a post in turn, while a friends' read just adds to a list.
 */
#include "online/score/www_server.h"

#include <memory>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/parse_number.h"
#include "engine/base/strings.h"
#include "engine/ports/http.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

constexpr const char* kAddScorePath = "/sugarvane/score/addscore.php?";
constexpr const char* kGetScorePath = "/sugarvane/score/getscore.php?";

/// Everything but letters, digits and "-_.~" as %XX.
std::string EscapeURL(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // std::isalnum is undefined for negative values, and bytes from 0x80 up are negative where
        // char is signed. With the cast, the UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || std::string_view("-_.~").find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

/// The score and stars of an own read's "x_score_star"; nothing when it has fewer parts or they
/// are no numbers.
std::optional<std::pair<int, int>> ReadScoreStar(std::string_view reply) {
    const std::vector<std::string_view> parts = Split(reply, '_');
    // "77_1200_3" splits into 77, 1200 and 3 and gives the pair (1200, 3). The first part is not
    // compared with the id that was asked for, and parts after the third are ignored.
    if (parts.size() < 3) return {};
    const std::optional<int> score = ParseNumber<int>(parts[1]);
    const std::optional<int> star = ParseNumber<int>(Trim(parts[2]));
    if (!score || !star) return {};
    return std::pair{*score, *star};
}

}  // namespace

void WWWServer::OnCreate() {
    // A second component removes its own object and returns before it touches the handle, so the
    // first one stays the instance.
    if (instance.IfLiving()) {
        object().Destroy();
        return;
    }
    instance = *this;
    if (const Configure* configure = Configure::instance.IfLiving()) {
        // The key is read once, here, so `Configure` has to be alive by now for the requests to
        // use its key.
        secretKey = configure->scoreServerKey;
    }
    const std::string& server = world().http().server();
    // The path ends in "?", and the requests append their parameters directly; an address set in
    // the scene has to end the same way.
    if (addScoreURL.empty()) addScoreURL = server + kAddScorePath;
    if (highscoreURL.empty()) highscoreURL = server + kGetScorePath;
}

Routine WWWServer::PostScoreStar(std::string fbID, int level, int score, int star) {
    // The values are run together without separators: id "77", level 3 and score 1200 give
    // "7731200", followed by the key. The id is hashed as given and escaped only for the URL, so
    // another order or an escaped id here would change the hash.
    const std::string hash = Md5Sum(fmt::format("{}{}{}{}", fbID, level, score, secretKey));
    const std::string url = fmt::format("{}fb_id={}&level={}&score={}&star={}&hash={}", addScoreURL,
                                        EscapeURL(fbID), level, score, star, hash);
    const HttpExchange exchange = world().http().Get(url);
    while (!exchange->done) co_await NextFrame{};
    if (!exchange->error.empty()) {
        Log::Info("There was an error posting the high score: {}", exchange->error);
    }
}

Routine WWWServer::GetMyScoreStar(std::string fbID, int level) {
    const std::string hash = Md5Sum(fmt::format("{}{}", level, secretKey));
    const std::string url =
        fmt::format("{}fb_ids={}&level={}&hash={}", highscoreURL, EscapeURL(fbID), level, hash);
    const HttpExchange exchange = world().http().Get(url);
    while (!exchange->done) co_await NextFrame{};

    // Looked up after the wait, because `GameData` may have gone in the frames between. Without it
    // the device's best counts as 0 and a server result is not saved.
    GameData* data = GameData::instance.IfLiving();
    const int localScore = data ? data->GetLevelScore(level) : 0;
    const int localStar = data ? data->GetLevelStar(level) : 0;
    if (!exchange->error.empty()) {
        Log::Info("There was an error getting my high score: {}", exchange->error);
        myScore = localScore;
        co_return;
    }
    const std::string_view reply = Trim(exchange->body);
    if (reply.empty()) {
        // The server has nothing yet: it gets the device's best.
        myScore = localScore;
        // The post runs as a routine of its own and this one ends without waiting for it. A device
        // score of 0 is not posted.
        if (myScore >= 1) StartRoutine(PostScoreStar(fbID, level, myScore, localStar));
        co_return;
    }
    const std::optional<std::pair<int, int>> stored = ReadScoreStar(reply);
    if (!stored) {
        Log::Warning("The score server's reply is no score: {}", reply);
        myScore = localScore;
        co_return;
    }
    std::tie(myScore, myStar) = *stored;
    // With 1200 on the device, a stored 1500 is saved there with its stars, and a stored 900 makes
    // the device post its 1200. Equal scores cause neither a save nor a post, even when the stars
    // differ.
    if (myScore > localScore) {
        if (data) data->SaveLevelStatistics(level, myScore, myStar);
    } else if (myScore < localScore) {
        StartRoutine(PostScoreStar(fbID, level, localScore, localStar));
        myScore = localScore;
    }
}

Routine WWWServer::GetFriendScoresStars(std::vector<std::string> fbIDs, int level) {
    std::string ids;
    // Ids 77 and 88 become "77_88"; EscapeURL leaves the underscore alone, so the separator
    // reaches the server unchanged.
    for (const std::string& id : fbIDs) ids += (ids.empty() ? "" : "_") + id;
    const std::string hash = Md5Sum(fmt::format("{}{}", level, secretKey));
    const std::string url =
        fmt::format("{}fb_ids={}&level={}&hash={}", highscoreURL, EscapeURL(ids), level, hash);
    const HttpExchange exchange = world().http().Get(url);
    while (!exchange->done) co_await NextFrame{};
    if (!exchange->error.empty()) {
        Log::Info("There was an error getting friend high scores: {}", exchange->error);
        co_return;
    }
    // "id_score id_score": a token that is not a pair of numbers is passed over.
    for (const std::string_view token : Split(Trim(exchange->body), ' ')) {
        const std::vector<std::string_view> parts = Split(Trim(token), '_');
        // Parts after the second are ignored, so "77_1200_3" still counts as id 77 with score
        // 1200.
        if (parts.size() < 2 || parts[0].empty()) continue;
        // Facebook ids can exceed 32 bits, hence the 64-bit type.
        const std::optional<std::uint64_t> id = ParseNumber<std::uint64_t>(parts[0]);
        const std::optional<std::uint64_t> score = ParseNumber<std::uint64_t>(parts[1]);
        // Entries pile up without their level, so a caller that wants the scores of one level
        // alone clears the list before the read.
        if (id && score) friendScores.emplace_back(*id, *score);
    }
}

std::string WWWServer::Md5Sum(const std::string& strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(),
                    nullptr)) {
        return {};
    }
    std::string hex;
    // The padding keeps leading zeros: byte 0x0a becomes "0a". Without it the text could fall
    // short of two digits a byte.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace sugarvane
