// The score server's client: a best score and star count for each Facebook user and level.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace sugarvane {

/// One to a scene. Each request is a GET whose "hash" is the MD5 of some of its values followed
/// by a key that only the game and the server know; the key itself is never sent.
///
/// The three requests only build their routine: the caller starts it where it likes. Levels are
/// counted from 1. An exchange that fails is logged and changes nothing, except that the
/// player's own read falls back to the device's best score. Nothing is retried.
class WWWServer final : public Component {
public:
    static inline thread_local Handle<WWWServer> instance;

    /// From the `--server` address when the scene leaves them empty.
    std::string addScoreURL;
    std::string highscoreURL;

    /// The player's score on the level read last: the server's, or the device's when that is
    /// better, or when the server has none or could not be asked.
    int myScore = 0;
    int myStar = 0;

    /// (Facebook id, score) of friends, from every friends' read so far.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> friendScores;

    void OnCreate() override;

    /// Sends one result. The stars go along, but only the id, level and score are hashed.
    Routine PostScoreStar(std::string fbID, int level, int score, int star);

    /// Reads the player's stored result and settles it with the device's best, whichever way:
    /// a better score from the server is kept on the device, a better one on the device is sent.
    Routine GetMyScoreStar(std::string fbID, int level);

    Routine GetFriendScoresStars(std::vector<std::string> fbIDs, int level);

    /// 32 lowercase hexadecimal digits.
    static std::string Md5Sum(const std::string& strToEncrypt);

private:
    std::string secretKey;
};

}  // namespace sugarvane
