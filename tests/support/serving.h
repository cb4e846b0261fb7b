/*
 * Runs a caller's server on a background thread; the constructor returns once it is running, and
 * the destructor stops it.
 */
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace sugarvane {

/// Serves on a free loopback port while it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : port(std::to_string(server.bind_to_any_port("127.0.0.1"))),
          server_(server),
          thread_([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Serving() { server_.stop(); }

    std::string Url() const { return "http://127.0.0.1:" + port; }

    const std::string port;

private:
    // Only referred to, so the server must outlive this object.
    httplib::Server& server_;
    // Declared after the port, so listening starts once the port is bound; its destructor joins.
    std::jthread thread_;
};

}  // namespace sugarvane
