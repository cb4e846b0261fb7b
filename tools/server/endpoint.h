// What every endpoint of the two servers has: a file name, and a handler that reads a request's
// fields and answers from the database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "database.h"
#include "forms.h"

namespace sugarvane::serving {

/// A request that has passed the server's own checks. `now` is in seconds since 1970 (UTC).
struct Request {
    Database& database;
    const Form& form;
    std::int64_t now;
    std::string_view scoreKey;  ///< The score server's secret, for its hashes.
};

/// What an endpoint answers with status 200.
struct Reply {
    std::string body;
    std::string type = "text/plain";
};

struct Endpoint {
    std::string_view file;  ///< Such as "CreateUser.php".
    /// Throws a `RequestError` to refuse the request; then nothing it did is kept.
    Reply (*answer)(const Request& request);
    /// The JSON that the endpoint answers with when the server fails inside it; without one, the
    /// failure is a 500.
    std::string_view failure = {};
};

}  // namespace sugarvane::serving
