/*
 * Answers the pages about promoted apps from one list, which is built on first use and then only
 * read. The list page copies it and fills in the picture addresses and the store version; the
 * store page looks ids up in it. Pictures come from files under the request's picture folder.
 * PromotedPages hands out the table of routes, and a handler refuses by throwing a RequestError.
 */
#include "promoted_endpoints.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "sample_apps.h"

namespace sugarvane::serving {
namespace {

using json = nlohmann::ordered_json;

/// Newer than the list built into the game, so that a game that asks downloads this one.
constexpr double kListVersion = 3.0;

/// The apps of the list, in its order: the game's samples, then the game itself.
const json& Apps() {
    // A local static is initialised once even when several threads ask first at the same time.
    // Callers get a const reference, so they must copy the list before changing it.
    static const json apps = [] {
        json list = json::parse(kSampleApps)["data"];
        // The size is read before the entry is added: after four samples the game gets index "5".
        // The index is a string, as List reads it, and also names the app's pictures.
        list.push_back({{"index", std::to_string(list.size() + 1)},
                        {"icon_url", ""},
                        {"name", "Sugarvane"},
                        {"description", "Sample: the game that you are playing."},
                        {"package", kGamePackage},
                        {"ss_url", ""},
                        {"ads_power", "0"},
                        {"ads_native", "0"}});
        return list;
    }();
    return apps;
}

Reply Json(const json& value) {
    return {value.dump(), "application/json"};
}

Reply Version(const PageRequest&) {
    return Json({{"version", {{"ver", kListVersion}}}});
}

Reply List(const PageRequest& request) {
    json apps = Apps();
    for (json& app : apps) {
        const std::string number = app["index"];
        const auto address = [&](std::string_view kind) {
            return fmt::format("http://{}/promo/{}/{}.png", request.host, kind, number);
        };
        app["icon_url"] = address("icon");
        app["ss_url"] = address("screenshot");
        if (app["package"] == kGamePackage) {
            app["version"] = request.storeVersion;
            app["version_code"] = request.storeVersionCode;
        }
    }
    return Json({{"data", std::move(apps)}});
}

Reply Picture(const PageRequest& request) {
    std::ifstream file(request.pictures / request.path, std::ios::binary);
    std::ostringstream bytes;
    // Inserting a stream buffer fails when it yields no bytes, so a file that cannot be opened and
    // an empty one both end in the 404.
    if (!(bytes << file.rdbuf())) throw RequestError(404, "no such picture");
    return {std::move(bytes).str(), "image/png"};
}

Reply StorePage(const PageRequest& request) {
    // A missing id is treated as an empty one, which matches no app, so it gets the same 404 as an
    // unknown id instead of a 400. The wide limit does the same for ids over the usual 256 bytes.
    const std::string id = request.query.Has("id") ? request.query.Text("id", 8192) : "";
    const bool listed = std::ranges::any_of(
        Apps(), [&id](const json& app) { return !id.empty() && app["package"] == id; });
    if (!listed) throw RequestError(404, "no such app in the store");
    const std::string title = EscapeHtml(id) + " in the store (sample page)";
    return {fmt::format("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{0}</title>"
                        "</head>\n<body><h1>{0}</h1><p>A real store would show the app here."
                        "</p></body></html>\n",
                        title),
            "text/html; charset=utf-8"};
}

// Picture needs the group in its route: it becomes the path, such as "icon/5.png". Two digits at
// most means that an app numbered above 99 would have no picture address that matches.
constexpr Page kPages[] = {
    {"/GetVersion\\.php", Version},
    {"/GetListApp\\.php", List},
    {"/promo/((?:icon|screenshot)/[0-9]{1,2}\\.png)", Picture},
    {"/store/apps/details", StorePage},
};

}  // namespace

std::span<const Page> PromotedPages() {
    return kPages;
}

// Each character is replaced once, in a single pass, so the "&" of an inserted entity is not
// escaped again: "a<b&c" becomes "a&lt;b&amp;c".
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace sugarvane::serving
