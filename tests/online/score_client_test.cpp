/*
 * Runs the score routines of WWWServer against an HTTP server that listens on a thread of the test
 * itself. The handler there writes down each query and answers with `reply`, while the test's own
 * thread steps the game until the routine has ended. `Run` hands back the queries it caught, so a
 * test checks both what was asked and what the client made of the answer. What both threads touch
 * in `queries` is guarded by `mutex`.
 */
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

#include "online/score/www_server.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// The score server's reads and posts, against a server in the test that gives `reply` to every
/// read and remembers each query.
class ScoreClientTest : public PlayerTest {
protected:
    ScoreClientTest() {
        const auto remember = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            queries.push_back(request.path + "?" + RawQuery(request));
            // The body is still sent along with the 500, so a client that looked only at the text
            // would take a failed read for a good one.
            if (failing) response.status = 500;
            if (request.path.ends_with("getscore.php")) response.set_content(reply, "text/plain");
        };
        server.Get("/sugarvane/score/getscore.php", remember);
        server.Get("/sugarvane/score/addscore.php", remember);
        // Binding comes before the thread and the game: the port is picked here, and the game
        // needs it in its options, which is why a new game is built below.
        const int port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        game.reset();
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .resources = resources.path(),
                                      .server = fmt::format("http://127.0.0.1:{}", port)});
        game->Step();
        score = &world().sceneRoot().AddChild("Scores").Add<WWWServer>();
        game->Step();
    }

    // Makes `listen_after_bind` return; without it the jthread's destructor would wait for the
    // thread without end.
    ~ScoreClientTest() override { server.stop(); }

    // The parameters come from a multimap sorted by name and are already decoded, so the expected
    // queries are in alphabetical order, whatever order the client sent them in.
    static std::string RawQuery(const httplib::Request& request) {
        std::string query;
        for (const auto& [name, value] : request.params) {
            query += (query.empty() ? "" : "&") + name + "=" + value;
        }
        return query;
    }

    /// Runs the routine to its end, and the server until it has had `requests` in all.
    std::vector<std::string> Run(Routine routine, std::size_t requests) {
        const RoutineHandle running = score->StartRoutine(std::move(routine));
        // Waits for both the routine's end and the number of requests, for at most 600 frames. The
        // lock is taken after the step and released each time round, so that the handler can
        // record in between.
        for (int frame = 0; frame < 600; ++frame) {
            game->Step();
            const std::lock_guard lock(mutex);
            if (!running.IsRunning() && queries.size() >= requests) break;
        }
        // Ten more frames give a surplus request the chance to show up in the result.
        for (int frame = 0; frame < 10; ++frame) game->Step();
        const std::lock_guard lock(mutex);
        // Leaves `queries` empty, so that the next run in the same test counts from zero.
        return std::exchange(queries, {});
    }

    httplib::Server server;
    std::jthread serving;
    std::mutex mutex;
    std::vector<std::string> queries;
    std::string reply;
    bool failing = false;
    WWWServer* score = nullptr;
};

TEST(Md5SumTest, IsTheDigestInLowercaseHexadecimal) {
    EXPECT_EQ(WWWServer::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(WWWServer::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ScoreClientTest, APostHashesIdLevelAndScoreWithTheKeyButNotTheStars) {
    // The MD5 of "123" "5" "9000" and the key, which has to be the score server's.
    EXPECT_THAT(Run(score->PostScoreStar("123", 5, 9000, 3), 1),
                ElementsAre("/sugarvane/score/addscore.php?fb_id=123&hash="
                            "b8dcfb08ea204aa76e72aa1ffd7ea1ca&level=5&score=9000&star=3"));
}

TEST_F(ScoreClientTest, TheOwnReadSettlesWithTheDevicesBestEitherWay) {
    struct Case {
        const char* reply;
        int local;         // the device's best on level 5, with 2 stars
        const char* post;  // what is posted after the read, if anything
        int myScore;
        int deviceAfter;
    };
    // The score stands second in the reply and the stars third. A reply of 900 beats the device's
    // 700 and is saved there; 500 loses, so the device's 700 is posted; an equal 700 leads to
    // neither. A reply with a part missing or no number for the score leaves the device as it is
    // and posts nothing.
    const Case cases[] = {
        {"", 0, nullptr, 0, 0},
        {"", 700, "score=700&star=2", 700, 700},
        {"x_700_2", 700, nullptr, 700, 700},
        {"x_900_3\n", 700, nullptr, 900, 900},
        {"x_500_1", 700, "score=700&star=2", 700, 700},
        {"x_500", 700, nullptr, 700, 700},
        {"x_many_3", 700, nullptr, 700, 700},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply);
        // Levels count from 1 and the arrays from 0, so level 5 is at index 4.
        me().arrLevelScore.at(4) = test.local;
        me().arrStar.at(4) = 2;
        reply = test.reply;
        const std::vector<std::string> asked =
            Run(score->GetMyScoreStar("77", 5), test.post ? 2 : 1);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0],
                  "/sugarvane/score/getscore.php?fb_ids=77&hash="
                  "b8b9d45f17fd63a08ec3993ce37497b4&level=5");
        EXPECT_EQ(asked.size(), test.post ? 2u : 1u);
        if (test.post && asked.size() > 1) {
            EXPECT_THAT(asked[1], HasSubstr(test.post));
        }
        EXPECT_EQ(score->myScore, test.myScore);
        EXPECT_EQ(data().GetLevelScore(5), test.deviceAfter);
    }
}

TEST_F(ScoreClientTest, AFailedOwnReadFallsBackToTheDevice) {
    data().SaveLevelStatistics(5, 400, 1);
    failing = true;
    reply = "x_900_3";
    // One request in all: the device's 400 is used but not posted after a failed read.
    EXPECT_EQ(Run(score->GetMyScoreStar("77", 5), 1).size(), 1u);
    EXPECT_EQ(score->myScore, 400);
    EXPECT_EQ(data().GetLevelScore(5), 400);
}

TEST_F(ScoreClientTest, FriendsScoresKeepEveryPairOfNumbers) {
    // Double spaces are skipped, and `_5`, `3_` and `4_x` are dropped for want of a number on one
    // side. The long id is 2^64 - 1, the largest that 64 unsigned bits hold.
    reply = "1_100  2_200 _5 3_ 4_x 18446744073709551615_6\n";
    const std::vector<std::string> asked = Run(score->GetFriendScoresStars({"1", "2", "3"}, 5), 1);
    EXPECT_THAT(asked, ElementsAre(HasSubstr("fb_ids=1_2_3&")));
    EXPECT_THAT(score->friendScores,
                ElementsAre(Pair(1u, 100u), Pair(2u, 200u), Pair(18446744073709551615u, 6u)));
    // A failed read does not clear the three scores of the read before.
    failing = true;
    Run(score->GetFriendScoresStars({"1"}, 5), 1);
    EXPECT_EQ(score->friendScores.size(), 3u);
}

}  // namespace
}  // namespace sugarvane
