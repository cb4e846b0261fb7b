/*
 * Sends real requests through CurlHttp to servers inside the test. `Url` starts the plain server
 * and `Await` polls the client until an exchange is done. The cases are replies that arrive whole,
 * replies that must end in an error without a body, a server that stays silent and one with a
 * certificate nobody vouches for.
 */
#include <semaphore>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/curl_http.h"
#include "support/serving.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    std::string Url(const std::string& path) {
        // The first address asked for starts the server, so a test registers its handlers before
        // that.
        if (!serving) serving.emplace(server);
        return "http://127.0.0.1:" + serving->port + path;
    }

    HttpReply Await(const HttpExchange& exchange) {
        // An exchange moves on only through `Poll`, which serves all those of this client, not
        // just the awaited one.
        for (; !exchange->done; std::this_thread::sleep_for(1ms)) http->Poll();
        return *exchange;
    }

    std::counting_semaphore<> mayAnswer{0};
    httplib::Server server;
    std::optional<Serving> serving;
    // The reply limit is low enough to exceed with ease, and the minute is long enough not to
    // interfere. Being optional, the client can be destroyed in the middle of a test.
    std::optional<CurlHttp> http{std::in_place, "http://127.0.0.1",
                                 HttpLimits{.replyBytes = 10'000, .seconds = 60}};
};

TEST_F(HttpTest, PostsAFormInOrderAndBringsBytesBackUnharmed) {
    // The length is given because of the zero byte, at which the string would otherwise end after
    // four.
    const std::string bytes("\x89PNG\0\xff", 6);
    server.Post("/echo", [](const Request& request, Response& response) {
        response.set_content(request.get_header_value("Content-Type") + " " + request.body,
                             "text/plain");
    });
    server.Get("/picture", [&](const Request&, Response& response) {
        response.set_content(bytes, "image/png");
    });
    server.Get("/moved",
               [](const Request&, Response& response) { response.set_redirect("/picture"); });

    // The names are out of alphabetical order on purpose, and the post is awaited only after the
    // picture, so two exchanges are under way together. A space becomes %20 and a plus %2B.
    const HttpExchange post = http->Post(Url("/echo"), {{"z", "a&b=c é"}, {"a", ""}, {"m", "1+1"}});
    const HttpReply picture = Await(http->Get(Url("/moved")));
    EXPECT_EQ(picture.body, bytes);
    EXPECT_EQ(picture.error, "");
    EXPECT_EQ(Await(post).body,
              "application/x-www-form-urlencoded z=a%26b%3Dc%20%C3%A9&a=&m=1%2B1");
    EXPECT_FALSE(http->IsBusy());
}

TEST_F(HttpTest, EveryBadExchangeEndsInAnErrorAndNoBody) {
    // The server compresses text, so this one is small on the wire.
    server.Get("/bomb", [](const Request&, Response& response) {
        response.set_content(std::string(1'000'000, 'a'), "text/plain");
    });
    server.Get("/cut", [](const Request&, Response& response) {
        // Promises 100 bytes and breaks off after 4; those 4 must not reach the caller as a body.
        response.set_content_provider(100, "image/png",
                                      [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write("half", 4);
                                          return false;
                                      });
    });
    server.Get("/file", [](const Request&, Response& response) {
        // Only a redirect leads to this address, so the check on the address given to `Get` does
        // not see it.
        response.set_redirect("file:///etc/passwd");
    });
    server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });

    const std::pair<std::string, std::string> cases[]{
        {Url("/missing"), "404"},       {Url("/bomb"), "too large"},
        {Url("/cut"), "partial"},       {Url("/file"), "protocol"},
        {Url("/loop"), "redirects"},    {"file:///etc/passwd", "Not an http"},
        {"127.0.0.1/x", "Not an http"}, {"http://127.0.0.1:1/", "connect"}};
    for (const auto& [url, error] : cases) {
        const HttpReply reply = Await(http->Get(url));
        EXPECT_THAT(reply.error, HasSubstr(error)) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
    // This error is there as soon as `Get` returns, without a poll.
    EXPECT_THAT(CurlHttp("", {10, 10}).Get(Url("/missing"))->error, HasSubstr("unreachable"));
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherPollingNorQuitting) {
    server.Get("/silent", [this](const Request&, Response&) { mayAnswer.acquire(); });
    CurlHttp impatient(Url(""), {.replyBytes = 100, .seconds = 1});
    const HttpExchange patient = http->Get(Url("/silent"));
    const HttpExchange timed = impatient.Get(Url("/silent"));
    // Both clients are polled in turn, so if either poll waited for the server the loop would
    // stand still.
    for (; !timed->done; std::this_thread::sleep_for(1ms)) {
        impatient.Poll();
        http->Poll();
    }
    EXPECT_THAT(timed->error, HasSubstr("Timeout"));
    // Destroying the client with an exchange open has to return; the exchange outlives it and
    // stays undone.
    http.reset();
    EXPECT_FALSE(patient->done);
    // One for each of the two requests held in the handler, so that the server can stop.
    mayAnswer.release(2);
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
    TempFolder folder;
    const std::string key = folder.path() / "key.pem";
    const std::string certificate = folder.path() / "certificate.pem";
    // The certificate does name localhost, so the refusal below comes from its signer and not from
    // a wrong host name.
    const std::string command =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -keyout '" + key +
        "' -out '" + certificate + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const Serving secure(impostor);
    EXPECT_THAT(Await(http->Get("https://localhost:" + secure.port)).error,
                HasSubstr("peer certificate"));
}

}  // namespace
}  // namespace sugarvane
