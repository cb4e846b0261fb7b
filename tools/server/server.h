// The game's account server and score server in one HTTP server, on 127.0.0.1 only.
//
// It has no login of any kind: anyone who can reach it may change any account. It is for playing
// and testing on one machine, never for the public.
//
//     POST /Lanternfold/<file>       the account server (account_endpoints.h); a form whose
//                                    keycode must be the game's
//     GET  /sugarvane/score/<file>   the score server (score_endpoints.h)
//     GET  /GetVersion.php, ...      the maker's promoted apps, and the store's pages of them
//                                    (promoted_endpoints.h)
//
// Requests are answered on a pool of threads, one at a time against the database, each in a
// transaction of its own: a refused or failed request changes nothing. A body over 1 MB is
// refused with 413. Every request is logged as a line "METHOD PATH STATUS", never with a field.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "database.h"
#include "endpoint.h"
#include "promoted_endpoints.h"
#include "settings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sugarvane::serving {

struct ServerSetup {
    std::filesystem::path database;  ///< Made with its schema when it does not exist.
    ServerSettings settings;
    /// The promoted apps' pictures; the build's when empty.
    std::filesystem::path pictures;
    /// Seconds since 1970 (UTC); the real time when empty.
    std::function<std::int64_t()> clock;
    /// Takes each line of the log, without its newline; standard error when empty.
    std::function<void(std::string_view line)> log;
};

class Server {
public:
    /// Opens the database, or throws.
    explicit Server(ServerSetup setup);
    ~Server();

    /// Takes the port on 127.0.0.1, where 0 picks a free one, and returns it. Throws when the
    /// port cannot be had.
    int Bind(int port);

    /// Answers requests until `Stop`.
    void Run();

    /// Ends `Run` once the requests under way are answered. Safe from any thread.
    void Stop();

private:
    void Answer(const Endpoint& endpoint, bool needsKeycode, const Form::Fields& fields,
                httplib::Response& response);
    void Show(const Page& page, const httplib::Request& request, httplib::Response& response);
    std::int64_t Now() const;

    ServerSetup setup_;
    std::mutex mutex_;  ///< Held while a request uses the database.
    Database database_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
};

}  // namespace sugarvane::serving
