/*
 * Sends HTTP requests without blocking: Send checks the address, sets up one libcurl easy handle
 * and hands it to a shared multi handle, and Poll later drives the transfers and completes their
 * replies. The caller holds the same HttpReply that Receive fills, and learns of the end when
 * Finish sets `done`. Early failures come back as replies that are already done. Replies advance
 * inside Poll, so it has to be called again and again.
 */
#include "platform/curl_http.h"

#include <filesystem>
#include <map>
#include <string_view>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/owned.h"

namespace sugarvane {
namespace {

using CurlText = Owned<char, curl_free>;

// Stays at one address on the heap while under way, since libcurl keeps a raw pointer to it for
// Receive. The reply is shared, so it outlives the transfer for as long as the caller holds it.
struct Transfer {
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
    std::size_t roomLeft = 0;
};

HttpExchange Refusal(std::string error) {
    return std::make_shared<HttpReply>(HttpReply{true, 0, {}, std::move(error)});
}

// With 10 bytes of room, pieces of 6 and 4 fit exactly. After 6, a piece of 5 does not, as 4 are
// left: the error return ends the transfer with CURLE_WRITE_ERROR, which Finish words as too large
// a reply.
std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (count > transfer.roomLeft) return CURL_WRITEFUNC_ERROR;
    transfer.roomLeft -= count;
    transfer.reply->body.append(bytes, count);
    return count;
}

std::string Escape(const std::string& text) {
    const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), int(text.size())));
    return escaped ? escaped.get() : "";
}

// Escaping both sides keeps a `&` or `=` inside a value from splitting the form: a = "x&y" and b =
// "1" give `a=x%26y&b=1`.
std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Escape(name) + '=' + Escape(value);
    }
    return body;
}

/// Empty when the address does not parse.
std::string PartOfUrl(const std::string& url, CURLUPart part) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (url.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return {};
    }
    return CurlText(text).get();
}

bool IsLoopback(std::string_view host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// Reading the whole bundle of authorities would stall the frame of the first handshake. Where
/// the system also has them a file each, only the one that is needed is read.
void PreferCertificateFolder(CURL* easy) {
    const char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    std::error_code ignored;
    if (folder && std::filesystem::is_directory(folder, ignored)) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
}

// A failed transfer loses its partial body, so no caller takes half a reply for a whole one. An
// HTTP error such as 404 (404 / 100 is 4, not 2) keeps its body and gets an error as well.
void Finish(Transfer& transfer, CURLcode result) {
    HttpReply& reply = *transfer.reply;
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    reply.done = true;
    if (result != CURLE_OK) {
        reply.error =
            result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        reply.body.clear();
    } else if (status / 100 != 2) {
        reply.error = fmt::format("HTTP status {}", status);
    }
}

}  // namespace

// The destructor detaches the easy handles first. Members then go in reverse order, so the easy
// handles are cleaned up before the multi handle.
struct CurlHttp::Session {
    ~Session() {
        for (const auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi.get(), easy);
    }

    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

CurlHttp::CurlHttp(std::string server, HttpLimits limits)
    : server_(std::move(server)), limits_(limits) {}

CurlHttp::~CurlHttp() = default;

bool CurlHttp::IsBusy() const {
    return session_ && !session_->transfers.empty();
}

HttpExchange CurlHttp::Send(const std::string& url, const HttpForm* form) {
    if (!IsReachable()) return Refusal("The network is unreachable");
    const std::string scheme = PartOfUrl(url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return Refusal("Not an http or https address");

    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) return Refusal(curl_easy_strerror(initialised));
    if (!session_) session_ = std::make_unique<Session>();

    auto transfer = std::make_unique<Transfer>();
    transfer->roomLeft = limits_.replyBytes;
    CURL* easy = transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A redirect leads to no other protocol, and never from a secure one to a plain one.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long{limits_.seconds});
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out, or quitting, would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (IsLoopback(PartOfUrl(url, CURLUPART_HOST))) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // libcurl copies this text, so the temporary may go at the end of the line. Setting it also
    // turns the request into a POST.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());
    PreferCertificateFolder(easy);

    if (const CURLMcode added = curl_multi_add_handle(session_->multi.get(), easy);
        added != CURLM_OK) {
        return Refusal(curl_multi_strerror(added));
    }
    return session_->transfers.emplace(easy, std::move(transfer)).first->second->reply;
}

void CurlHttp::Poll() {
    if (!IsBusy()) return;
    CURLM* multi = session_->multi.get();
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The result is read before the handle is removed, since removal invalidates the message.
        // The extracted node still owns the transfer, so the easy handle is cleaned up at the end
        // of this turn, after it has left the multi handle.
        const auto finished = session_->transfers.extract(message->easy_handle);
        Finish(*finished.mapped(), message->data.result);
        curl_multi_remove_handle(multi, finished.key());
    }
}

}  // namespace sugarvane
