// The maker's own pages, which the game reads for the apps that it promotes, and the store's page
// of each app, asked by GET:
//
//     /GetVersion.php               {"version": {"ver": 3.0}}, the version of the list
//     /GetListApp.php               {"data": [...]}: the game's sample apps, each with pictures on
//                                   this server, and the game itself with the version that the
//                                   store offers of it
//     /promo/icon/N.png             the pictures of app N, from the build: the app's colour and
//     /promo/screenshot/N.png       initial
//     /store/apps/details?id=ID     a plain page for an app of the list; 404 for any other id
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "endpoint.h"

namespace sugarvane::serving {

/// The game's own id in the store.
inline constexpr std::string_view kGamePackage = "com.example.sugarvane";

struct PageRequest {
    std::string_view host;  ///< Where the client reached the server, such as "127.0.0.1:8080".
    std::string_view path;  ///< What the page's route matched in its group, if it has one.
    const Form& query;
    std::string_view storeVersion;      ///< The newest version of the game in the store.
    std::string_view storeVersionCode;  ///< Its build code.
    const std::filesystem::path& pictures;
};

struct Page {
    std::string_view route;  ///< A regular expression of the path.
    /// Throws a `RequestError` to refuse the request.
    Reply (*answer)(const PageRequest& request);
};

std::span<const Page> PromotedPages();

/// Text for HTML, with its five special characters escaped.
std::string EscapeHtml(std::string_view text);

}  // namespace sugarvane::serving
