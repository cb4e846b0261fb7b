/*
 * Runs the game without window, disk writes or network, so that a fuzz target can feed it bytes
 * and check rules. Files live in a map, and a request waits in a list until `Deliver` completes it
 * with the next scripted reply or an error. `FuzzGame` hands itself to the world as its device,
 * clock, sound and typesetter, and shares one set of settings and resources among all games of the
 * process. A target adds the managers or objects it needs, then steps the world, with `Settle`
 * alternating deliveries and frames.
 */
#include "support/fuzz_game.h"

#include <cstdio>
#include <cstdlib>

#include "board/level_loader.h"
#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "online/server_game_controller.h"
#include "platform/disk_storage.h"

namespace sugarvane::fuzz {

void Fail(std::string_view message) {
    // The view need not end in NUL, so its length is passed as the precision.
    std::fprintf(stderr, "Broken rule: %.*s\n", int(message.size()), message.data());
    std::abort();
}

std::vector<std::string_view> Pieces(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> pieces;
    // The bytes "a", NUL, NUL, "b" give "a", "" and "b", and empty input gives one empty piece.
    // The pieces are views into `data` and hold only as long as it does.
    for (std::size_t end; (end = text.find('\0')) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// ---- MemoryStorage.

bool MemoryStorage::Exists(std::string_view name) const {
    return files.contains(name);
}

bool MemoryStorage::IsFolder(std::string_view name) const {
    // The slash keeps a file "saves2" from making "saves" a folder. Keys are sorted, so if any key
    // has the prefix, the first one not below it does.
    const std::string prefix = std::string(name) + "/";
    const auto next = files.lower_bound(prefix);
    return next != files.end() && next->first.starts_with(prefix);
}

FileContents MemoryStorage::Read(std::string_view name, std::size_t limit) const {
    const auto found = files.find(name);
    if (found == files.end()) {
        return {IsFolder(name) ? FileContents::Status::NotAFile : FileContents::Status::Missing,
                {}};
    }
    // A file longer than `limit` comes back cut, still with the status Read.
    return {FileContents::Status::Read, found->second.substr(0, limit)};
}

bool MemoryStorage::Write(std::string_view name, std::string_view bytes) {
    files.insert_or_assign(std::string(name), std::string(bytes));
    return true;
}

bool MemoryStorage::Remove(std::string_view name) {
    // Removing a folder takes everything beneath it. A name that matches nothing also counts as
    // removed.
    const std::string prefix = std::string(name) + "/";
    std::erase_if(files, [&](const auto& file) {
        return file.first == name || file.first.starts_with(prefix);
    });
    return true;
}

bool MemoryStorage::KeepAside(std::string_view name) {
    const auto found = files.find(name);
    if (found == files.end()) return false;
    std::string aside = std::string(name) + ".damaged";
    // Earlier copies are never overwritten: the names run ".damaged", ".damaged2", ".damaged3".
    // Targets compare `keptAside` before and after a second start to see whether a file was found
    // damaged.
    for (int number = 2; files.contains(aside); ++number) {
        aside = std::string(name) + ".damaged" + std::to_string(number);
    }
    files.emplace(aside, found->second);
    ++keptAside;
    return true;
}

// ---- ScriptedHttp.

HttpExchange ScriptedHttp::Get(const std::string&) {
    return Start();
}

HttpExchange ScriptedHttp::Post(const std::string&, const HttpForm&) {
    return Start();
}

HttpExchange ScriptedHttp::Start() {
    ++requests;
    auto reply = std::make_shared<HttpReply>();
    // The caller and the pending list share one reply object, so what `Deliver` fills in later is
    // seen by the caller.
    pending_.push_back(reply);
    return reply;
}

bool ScriptedHttp::Deliver() {
    if (pending_.empty()) return false;
    for (const std::shared_ptr<HttpReply>& reply : std::exchange(pending_, {})) {
        reply->done = true;
        // An unreachable network fails the exchange without using up a scripted reply.
        if (!reachable_ || replies.empty()) {
            reply->error = "No reply";
            continue;
        }
        reply->status = 200;
        reply->body = std::move(replies.front());
        replies.pop_front();
    }
    return true;
}

// ---- FuzzGame.

namespace {

const DiskStorage& ShippedFolder() {
    static const DiskStorage folder(SUGARVANE_RESOURCES);
    return folder;
}

}  // namespace

const Settings& FuzzGame::settings() {
    static const Settings settings(ShippedFolder().Read(Settings::kFileName).bytes);
    return settings;
}

Resources& FuzzGame::resources() {
    static Resources resources({&ShippedFolder()});
    return resources;
}

FuzzGame::FuzzGame(MemoryStorage& storage, Http& http) {
    // The facts are filled in before the world is built, since it receives this object as its
    // device. `world_` is the last member, so it is destroyed while the facts and catalog still
    // exist.
    facts_.id = "fuzz-device";
    facts_.applicationId = settings().Get<std::string>("strPackageID_AND");
    world_ = std::make_unique<World>(WorldSetup{
        .platform = {storage, *this, http, *this, *this, *this},
        .resources = resources(),
        .settings = settings(),
        .catalog = catalog_,
        .screenSize = {720, 1280},
        .seed = 1,
    });
}

FuzzGame::~FuzzGame() = default;

void FuzzGame::AddManagers(bool accountClient) {
    Object& scene = world_->sceneRoot();
    scene.AddChild("Configure").Add<Configure>(world_->settings());
    ClientGameController& model =
        scene.AddChild("ClientGameController").Add<ClientGameController>();
    // The game has twenty built-in avatars; their pictures do not matter here.
    model.arrSpriteAvatarOffline.assign(20, nullptr);
    scene.AddChild("GameData").Add<GameData>();
    scene.AddChild("LevelLoader").Add<LevelLoader>();
    if (accountClient) scene.AddChild("ServerGameController").Add<ServerGameController>();
}

void FuzzGame::Settle(ScriptedHttp& http, int most) {
    // Three frames in a row without a delivery count as settled. They leave time for replies to be
    // read and for follow-up requests, which set the count back to 0.
    int quiet = 0;
    for (int frame = 0; frame < most && quiet < 3; ++frame) {
        quiet = http.Deliver() ? 0 : quiet + 1;
        world_->Step();
    }
}

}  // namespace sugarvane::fuzz

/// Before the first input of every target: the game's log would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sugarvane::Log::Redirect([](sugarvane::Log::Level, std::string_view) {});
    return 0;
}
