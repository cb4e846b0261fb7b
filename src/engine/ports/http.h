#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sugarvane {

/// A form's names and values, in the order in which they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// One request's progress. It changes only between frames.
struct HttpReply {
    bool done = false;
    int status = 0;
    std::string body;   ///< Text, or a picture's bytes for `Picture::FromEncoded`.
    std::string error;  ///< Empty exactly when the whole reply came with a status of success.
};

using HttpExchange = std::shared_ptr<const HttpReply>;

/// An HTTP client that never makes its caller wait:
///
///     const HttpExchange exchange = world().http().Get(url);
///     while (!exchange->done) co_await NextFrame{};
///
/// It speaks only http and https, verifies certificates, and gives up on a reply that is too
/// large or too slow. A request is carried through even when nobody waits for it any more.
class Http {
public:
    virtual ~Http() = default;

    /// The address of the game's server, as it was given at the start; empty for none.
    virtual const std::string& server() const = 0;

    /// While this is false every request fails.
    virtual bool IsReachable() const = 0;

    virtual HttpExchange Get(const std::string& url) = 0;
    virtual HttpExchange Post(const std::string& url, const HttpForm& form) = 0;
};

}  // namespace sugarvane
