/*
 * Connects the endpoint tables to an HTTP server on the loopback address. The constructor
 * registers a route for each table entry; Bind must then succeed before Run, which blocks until
 * Stop. Account and score requests go through Answer, which runs one handler at a time, each in
 * its own database transaction. Promoted pages go through Show, which takes neither the lock nor a
 * transaction.
 */
#include "server.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include <fmt/core.h>
#include <httplib.h>

#include "account_endpoints.h"
#include "score_endpoints.h"

namespace sugarvane::serving {
namespace {

// This is 1,048,576 bytes. It is applied twice: by httplib to the payload, and by the account
// handler to the bytes as they arrive.
constexpr std::size_t kBodyLimit = 1 << 20;
constexpr time_t kKeepAliveSeconds = 2;
constexpr const char* kHost = "127.0.0.1";

/// A Host header that names a host and a port, and nothing else.
bool IsHostName(std::string_view host) {
    return !host.empty() && host.size() <= 255 && std::ranges::all_of(host, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
               c == '[' || c == ']';
    });
}

/// A path may hold anything, but a line of the log stays one line.
std::string Printable(std::string_view text) {
    std::string printable(text);
    for (char& c : printable) {
        // Control characters become "?", so "a" and "b" with a newline between them are logged as
        // "a?b". Bytes from 0x80 up stay, which keeps UTF-8 readable.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return printable;
}

/// The route of an endpoint, which httplib reads as a regular expression.
std::string Route(std::string_view folder, std::string_view file) {
    // "addscore.php" becomes "/sugarvane/score/addscore\.php"; a bare dot would match any
    // character there. Only dots are escaped, so a file name must hold no other special
    // characters.
    std::string route(folder);
    for (const char c : file) {
        if (c == '.') route += '\\';
        route += c;
    }
    return route;
}

// Callers pass data() on as a C string, so each text returned here must be a literal or otherwise
// end in a null.
std::string_view Complaint(int status) {
    switch (status) {
        case 404: return "no such endpoint";
        case 413: return "the body is over 1 MB";
        default: return "bad request";
    }
}

}  // namespace

// The database is opened from the stored setup, not from the parameter, which has been moved from
// by then. So setup_ has to be initialised before database_.
Server::Server(ServerSetup setup)
    : setup_(std::move(setup)),
      database_(setup_.database),
      http_(std::make_unique<httplib::Server>()) {
    if (setup_.pictures.empty()) setup_.pictures = ShippedPictures();
    if (!setup_.log) {
        setup_.log = [](std::string_view line) {
            // The line and its newline go out in one write, so that lines from requests on
            // different threads do not mix.
            const std::string whole = fmt::format("{}\n", line);
            std::fwrite(whole.data(), 1, whole.size(), stderr);
        };
    }
    // A form is read here rather than by httplib, which refuses one over 8 kB, and a backlog of
    // levels is larger.
    for (const Endpoint& endpoint : AccountEndpoints()) {
        // The callbacks keep references to the table entries and to this server, so both must
        // outlive the HTTP server's use of them.
        http_->Post(Route("/Lanternfold/", endpoint.file),
                    [this, &endpoint](const httplib::Request&, httplib::Response& response,
                                      const httplib::ContentReader& reader) {
                        std::string body;
                        const bool read = reader([&body](const char* data, std::size_t length) {
                            // The check comes before the append, so the body never grows past the
                            // limit; returning false ends the reading.
                            if (body.size() + length > kBodyLimit) return false;
                            body.append(data, length);
                            return true;
                        });
                        if (!read) {
                            // A status of 400 from the reader is kept, and any other failed read
                            // is answered as 413. The connection is closed because the rest of the
                            // body may still be on it and would be taken for the next request.
                            if (response.status != 400) response.status = 413;
                            response.set_header("Connection", "close");
                            response.set_content(Complaint(response.status).data(), "text/plain");
                            return;
                        }
                        // The parsed fields are a temporary that lives until Answer returns, which
                        // is long enough for the Form that refers to them.
                        Answer(endpoint, true, Form::Parse(body), response);
                    });
    }
    for (const Endpoint& endpoint : ScoreEndpoints()) {
        http_->Get(Route("/sugarvane/score/", endpoint.file),
                   [this, &endpoint](const httplib::Request& request, httplib::Response& response) {
                       Answer(endpoint, false, request.params, response);
                   });
    }
    for (const Page& page : PromotedPages()) {
        http_->Get(std::string(page.route),
                   [this, &page](const httplib::Request& request, httplib::Response& response) {
                       Show(page, request, response);
                   });
    }
    http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // httplib also calls this for errors that a handler has already answered, so a body that
        // is present, such as a refusal's text, must be left alone.
        if (response.body.empty())
            response.set_content(Complaint(response.status).data(), "text/plain");
    });
    http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        setup_.log(fmt::format("{} {} {}", Printable(request.method), Printable(request.path),
                               response.status));
    });
    http_->set_payload_max_length(kBodyLimit);
    http_->set_keep_alive_timeout(kKeepAliveSeconds);
}

// Stop may already have been called from another thread by now, as main does on a signal, so it
// has to stand being called again.
Server::~Server() {
    Stop();
}

int Server::Bind(int port) {
    const bool bound =
        port == 0 ? (port = http_->bind_to_any_port(kHost)) > 0 : http_->bind_to_port(kHost, port);
    if (!bound) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, port));
    return port_ = port;
}

void Server::Run() {
    http_->listen_after_bind();
}

void Server::Stop() {
    http_->stop();
}

std::int64_t Server::Now() const {
    // A clock in the setup replaces the system's time, so that a caller can run the handlers at a
    // time of its choice.
    if (setup_.clock) return setup_.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Server::Answer(const Endpoint& endpoint, bool needsKeycode, const Form::Fields& fields,
                    httplib::Response& response) {
    const Form form(fields);
    try {
        // Has comes first so that a missing keycode is a 403; Text alone would refuse it with a
        // 400. The check runs before the lock, so a refused request does not wait for others.
        if (needsKeycode &&
            (!form.Has("keycode") || form.Text("keycode") != setup_.settings.keycode)) {
            throw RequestError(403, "keycode: missing or not the game's");
        }
        // The lock is taken before the transaction begins and, as locals are destroyed in reverse
        // order, is released after it ends. Transactions of two requests therefore never overlap.
        const std::lock_guard lock(mutex_);
        Database::Transaction transaction(database_);
        const Reply reply = endpoint.answer({database_, form, Now(), setup_.settings.scoreKey});
        // The reply is sent only after the commit. If the handler or the commit throws, control
        // leaves the block without a completed commit and one of the catches answers instead.
        transaction.Commit();
        response.status = 200;
        response.set_content(reply.body, reply.type.c_str());
    } catch (const RequestError& refusal) {
        // This catch must stay above the general one, since RequestError is itself a
        // std::exception and would otherwise be logged and answered as a server failure.
        response.status = refusal.status;
        response.set_content(refusal.what(), "text/plain");
    } catch (const std::exception& failure) {
        setup_.log(fmt::format("{} failed: {}", endpoint.file, failure.what()));
        if (endpoint.failure.empty()) {
            response.status = 500;
            response.set_content("the server failed", "text/plain");
        } else {
            // The endpoint's own failure JSON goes out with status 200, so the client sees the
            // failure only in the body; the log line above is where the cause is recorded.
            response.status = 200;
            response.set_content(std::string(endpoint.failure), "application/json");
        }
    }
}

void Server::Show(const Page& page, const httplib::Request& request, httplib::Response& response) {
    // The pictures' addresses name the server as the client reached it.
    const std::string given = request.get_header_value("Host");
    const std::string host = IsHostName(given) ? given : fmt::format("{}:{}", kHost, port_);
    const Form query(request.params);
    // Match 0 is the whole path and match 1 the route's group. A route without a group leaves the
    // path empty. The request given to the page only views host and path, so both must live until
    // the page has answered.
    const std::string path = request.matches.size() > 1 ? request.matches[1].str() : "";
    try {
        const Reply reply = page.answer({host, path, query, setup_.settings.storeVersion,
                                         setup_.settings.storeVersionCode, setup_.pictures});
        response.status = 200;
        response.set_content(reply.body, reply.type.c_str());
    } catch (const RequestError& refusal) {
        response.status = refusal.status;
        response.set_content(refusal.what(), "text/plain");
    }
}

}  // namespace sugarvane::serving
