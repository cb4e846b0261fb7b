/*
 * Stores and reports best scores by Facebook id and level. Both handlers read their fields first,
 * then compare the request's hash with one computed from the fields' text and the key, and only
 * then use the database. Replies are plain text, in which "_" and blanks act as separators.
 */
#include "score_endpoints.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace sugarvane::serving {
namespace {

/// The stars of one level.
constexpr int kMostStars = 3;

/// The hash proves that the fields came from the game; a wrong one changes nothing.
void CheckHash(const Form& form, const std::string& signedText, std::string_view key) {
    // For id 77, level 12 and score 3400, AddScore signs "77123400" and the key follows directly,
    // with no separators. The comparison is exact, so the hash must be in lowercase.
    if (form.Text("hash", 64) != Md5Hex(signedText + std::string(key))) {
        throw RequestError(403, "hash: wrong");
    }
}

/// A Facebook id as the score server keeps it: "_" and blanks separate the ids in its replies.
std::string FacebookId(const Form& form) {
    std::string id = form.FilledText("fb_id", 64);
    if (id == kNoFacebook || id.find_first_of("_ \t\r\n") != std::string::npos) {
        throw RequestError(400, "fb_id: expected a Facebook id");
    }
    return id;
}

Reply AddScore(const Request& request) {
    const Form& form = request.form;
    const std::string id = FacebookId(form);
    const int level = form.Level();
    const Best best{form.Amount("score"), form.Integer("star", 0, kMostStars)};
    // The hash covers the text as it was sent, not the parsed numbers: a level sent as "007" is
    // stored as 7 but signed as "007".
    CheckHash(form, id + form.Text("level") + form.Text("score"), request.scoreKey);
    request.database.RaiseBest(id, level, best);
    return {"OK"};
}

Reply GetScore(const Request& request) {
    const Form& form = request.form;
    const std::string ids = form.Text("fb_ids", 8192);
    const int level = form.Level();
    CheckHash(form, form.Text("level"), request.scoreKey);
    std::vector<std::string> asked;
    std::string tokens;
    // Two players with scores give "77_3400_2 81_900_1": id, score and star, joined by a blank. An
    // id without a score on this level is left out, and with none the body is empty.
    for (std::size_t start = 0; start <= ids.size();) {
        std::size_t stop = ids.find('_', start);
        if (stop == std::string::npos) stop = ids.size();
        std::string id = ids.substr(start, stop - start);
        start = stop + 1;
        // Ids go into the asked list whether or not a score was found, so a repeated id is neither
        // looked up nor reported twice.
        if (id.empty() || std::ranges::find(asked, id) != asked.end()) continue;
        if (const std::optional<Best> best = request.database.FindBest(id, level)) {
            tokens +=
                fmt::format("{}{}_{}_{}", tokens.empty() ? "" : " ", id, best->score, best->star);
        }
        asked.push_back(std::move(id));
    }
    return {tokens};
}

constexpr Endpoint kEndpoints[] = {
    {"addscore.php", AddScore},
    {"getscore.php", GetScore},
};

}  // namespace

std::span<const Endpoint> ScoreEndpoints() {
    return kEndpoints;
}

// The width of two keeps leading zeros, so byte 10 gives "0a" and the length stays 32. A failure
// here is no RequestError, so the server reports it as its own fault and not as a refusal.
std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 failed");
    }
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace sugarvane::serving
