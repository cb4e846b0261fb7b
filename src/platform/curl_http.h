#pragma once

#include <cstddef>
#include <memory>

#include "engine/ports/http.h"

namespace sugarvane {

struct HttpLimits {
    std::size_t replyBytes;  ///< After decompression.
    int seconds;             ///< For a whole exchange.
};

/// HTTP through libcurl's multi interface, which the main loop polls between frames.
/// Destroying it drops whatever is under way, at once.
class CurlHttp : public Http {
public:
    /// Without a server the network is unreachable.
    CurlHttp(std::string server, HttpLimits limits);
    ~CurlHttp() override;

    const std::string& server() const override { return server_; }
    bool IsReachable() const override { return !server_.empty(); }
    HttpExchange Get(const std::string& url) override { return Send(url, nullptr); }
    HttpExchange Post(const std::string& url, const HttpForm& form) override {
        return Send(url, &form);
    }

    /// Moves every exchange on as far as it can go without waiting.
    void Poll();

    bool IsBusy() const;

private:
    struct Session;

    HttpExchange Send(const std::string& url, const HttpForm* form);

    std::string server_;
    HttpLimits limits_;
    std::unique_ptr<Session> session_;  ///< Made by the first request.
};

}  // namespace sugarvane
