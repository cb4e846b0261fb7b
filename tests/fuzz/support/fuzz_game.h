// What the fuzz targets share: a windowless world whose data folder lies in memory and whose
// network answers each request with the next of the replies that the target gives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/resources.h"
#include "engine/data/settings.h"
#include "engine/ports/audio.h"
#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/ports/http.h"
#include "engine/ports/storage.h"
#include "engine/ports/typesetter.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"

namespace sugarvane::fuzz {

/// Stops the run with a message, so that libFuzzer keeps the input that broke a rule.
[[noreturn]] void Fail(std::string_view message);

inline void Expect(bool holds, std::string_view rule) {
    if (!holds) Fail(rule);
}

/// The input cut at each NUL byte. A reply or a file of the game never holds one.
std::vector<std::string_view> Pieces(const std::uint8_t* data, std::size_t size);

/// A data folder in memory, as the disk's keeps it: a file replaced whole, and a damaged one
/// kept aside under a name of its own while it also keeps its old one.
class MemoryStorage final : public Storage {
public:
    std::map<std::string, std::string, std::less<>> files;
    int keptAside = 0;

    bool Exists(std::string_view name) const override;
    bool IsFolder(std::string_view name) const override;
    FileContents Read(std::string_view name, std::size_t limit) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Remove(std::string_view name) override;
    bool KeepAside(std::string_view name) override;
};

/// Answers every request, between two frames as the real client does, with the next reply
/// that it was given; once they run out, with a failure.
class ScriptedHttp final : public Http {
public:
    explicit ScriptedHttp(bool reachable) : reachable_(reachable) {}

    std::deque<std::string> replies;
    int requests = 0;

    const std::string& server() const override { return server_; }
    bool IsReachable() const override { return reachable_; }
    HttpExchange Get(const std::string& url) override;
    HttpExchange Post(const std::string& url, const HttpForm& form) override;

    /// Completes the exchanges that were started; false when there were none.
    bool Deliver();

private:
    HttpExchange Start();

    bool reachable_;
    std::string server_ = "http://127.0.0.1:1";
    std::vector<std::shared_ptr<HttpReply>> pending_;
};

/// A world with the game's settings and resources, and no window, sound or fonts.
class FuzzGame final : Device, Clock, Audio, Typesetter {
public:
    /// `storage` and `http` outlive the game.
    FuzzGame(MemoryStorage& storage, Http& http);
    ~FuzzGame() override;

    World& world() { return *world_; }

    /// The managers that the readers need, in the game's order: the settings record, the player
    /// model (which reads the device settings), the door to the progress and the level loader;
    /// with `accountClient` also the account client, which loads the player when it starts.
    void AddManagers(bool accountClient);

    /// Plays frames until no exchange is under way, at most `most` of them.
    void Settle(ScriptedHttp& http, int most = 400);

    /// The settings and resources that every game of the run shares.
    static const Settings& settings();
    static Resources& resources();

private:
    const DeviceFacts& facts() const override { return facts_; }
    void OpenUrl(const std::string&) override {}
    LocalTime Now() const override { return {}; }
    void PlayEffect(std::string_view) override {}
    void SetEffectVolume(float) override {}
    void PlayMusic(std::string_view) override {}
    void StopMusic() override {}
    void SetMusicVolume(float) override {}
    TextBlock Set(const TextOrder&) override { return {}; }

    DeviceFacts facts_;
    Catalog catalog_;
    std::unique_ptr<World> world_;
};

}  // namespace sugarvane::fuzz
