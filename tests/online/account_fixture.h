#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/managers.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "engine/scene/catalog.h"
#include "online/server_game_controller.h"
#include "platform/headless.h"
#include "support/log_capture.h"
#include "support/serving.h"
#include "support/temp_folder.h"

namespace sugarvane {

/// What a test's server says to one request.
struct Answer {
    int status = 200;
    std::string body;
};

/// A request as the server saw it: its endpoint, and its form in order.
struct Received {
    std::string endpoint;  ///< "CreateUser"
    std::string body;      ///< The form as it was posted.
    std::vector<std::pair<std::string, std::string>> fields;

    std::string Field(const std::string& name) const {
        for (const auto& [key, value] : fields) {
            if (key == name) return value;
        }
        return "<none>";
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& field : fields) names.push_back(field.first);
        return names;
    }
};

/// The game's managers with a player, against a server of the test's own, which answers each
/// endpoint as `answers` says (by default with an error status).
class AccountTest : public testing::Test {
protected:
    AccountTest() {
        server.Post(R"(/Lanternfold/(\w+)\.php)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        Received received{request.matches[1], request.body, {}};
                        // The form's order is what counts, so it is read from the body itself.
                        for (const std::string& pair : Split(request.body, '&')) {
                            const std::size_t equals = pair.find('=');
                            received.fields.emplace_back(
                                httplib::detail::decode_url(pair.substr(0, equals), true),
                                httplib::detail::decode_url(pair.substr(equals + 1), true));
                        }
                        std::function<Answer(const Received&)> answer;
                        {
                            const std::scoped_lock lock(mutex);
                            requests.push_back(received);
                            const auto found = answers.find(received.endpoint);
                            if (found != answers.end()) answer = found->second;
                        }
                        const Answer given = answer ? answer(received) : Answer{404, "no"};
                        response.status = given.status;
                        response.set_content(given.body, "text/plain");
                    });
    }

    ~AccountTest() override { game.reset(); }

    static std::vector<std::string> Split(const std::string& text, char separator) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start <= text.size() && !text.empty()) {
            const std::size_t end = std::min(text.find(separator, start), text.size());
            parts.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    }

    /// Starts the game anew on the same data folder; `online` gives it the test's server.
    void Start(bool online = true) {
        game.reset();
        game.emplace(catalog, Options{.dataDir = folder.path(),
                                      .server = online ? serving.Url() : std::string{}});
        Settle();
    }

    /// Plays until no exchange is under way, and a few frames more for the replies to be read.
    void Settle() {
        using namespace std::chrono;
        const auto giveUp = steady_clock::now() + seconds(10);
        int quiet = 0;
        while (quiet < 3 && steady_clock::now() < giveUp) {
            game->Step();
            quiet = game->IsWaitingForNetwork() ? 0 : quiet + 1;
        }
    }

    void Answering(const std::string& endpoint, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[endpoint] = [answer](const Received&) { return answer; };
    }

    std::vector<Received> Sent() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

    std::vector<std::string> Endpoints() {
        std::vector<std::string> names;
        for (const Received& request : Sent()) names.push_back(request.endpoint);
        return names;
    }

    std::optional<Received> Last(const std::string& endpoint) {
        const std::vector<Received> sent = Sent();
        for (auto each = sent.rbegin(); each != sent.rend(); ++each) {
            if (each->endpoint == endpoint) return *each;
        }
        return {};
    }

    void Forget() {
        const std::scoped_lock lock(mutex);
        requests.clear();
    }

    World& world() { return game->world(); }
    static ClientGameController& model() { return *ClientGameController::Instance; }
    static PlayerUserInfor& me() { return *model().pMe; }
    static ServerGameController& client() { return *ServerGameController::Instance; }

    std::mutex mutex;
    std::vector<Received> requests;
    std::map<std::string, std::function<Answer(const Received&)>> answers;

    LogCapture log;
    TempFolder folder;
    httplib::Server server;
    Serving serving{server};
    Catalog catalog{"Start", {{"Start", AddManagers}}, {}};
    std::optional<Headless> game;
};

}  // namespace sugarvane
