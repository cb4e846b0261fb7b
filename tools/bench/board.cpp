#include "bench/board.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include <SDL.h>
#include <fmt/core.h>

#include "app/contents.h"
#include "bench/worker.h"
#include "board/board.h"
#include "board/board_check.h"
#include "board/bot.h"
#include "board/item.h"
#include "board/level_loader.h"
#include "board/node.h"
#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/startup_error.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/scene/input.h"
#include "platform/headless.h"
#include "platform/hush.h"
#include "platform/owned.h"
#include "platform/picture_pixels.h"
#include "platform/sdl_renderer.h"

namespace sugarvane {
namespace {

using SteadyClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<double>;

/// The test level: a full 9 x 9 board with every kind of sweet on it.
constexpr int kLevel = 9999;

/// Longer than any start of a level, turn or ending takes, in game seconds.
constexpr double kPatience = 300;

/// A board without a move is recoloured a moment after it comes to rest.
constexpr double kReshuffleDelay = 3;

/// Swaps in a row that the board refuses before the bot gives the level up.
constexpr int kMostRefusals = 3;

/// A drag takes a fifth of a second, as a finger's does.
constexpr int kDragFrames = 12;

/// A game of the real contents, with its player loaded, that plays the test level.
class LevelGame {
public:
    LevelGame(const std::filesystem::path& dataDir, std::uint64_t seed)
        : game_(contents_, {.dataDir = dataDir, .seed = seed}) {
        PlayUntil(
            [] {
                const ClientGameController* model = ClientGameController::Instance.IfLiving();
                return model && model->pMe && model->pMe->HasLevelArrays();
            },
            "the player was not loaded");
    }

    World& world() { return game_.world(); }

    /// Plays one frame, and counts its time in `playing`.
    void Step() {
        const auto start = SteadyClock::now();
        game_.Step();
        playing += SteadyClock::now() - start;
    }

    Board& board() const {
        Board* board = Board::Instance.IfLiving();
        if (!board || board->nodes.empty()) throw std::runtime_error("there is no board in play");
        return *board;
    }

    /// Reads the level anew, enters the play scene with it, and plays until the board waits
    /// for the first swap.
    void Enter() {
        LevelLoader* loader = LevelLoader::instance.IfLiving();
        if (!loader) throw std::runtime_error("there is no level loader");
        loader->level = kLevel;
        const auto start = SteadyClock::now();
        const bool loaded = loader->LoadLevel(false);
        playing += SteadyClock::now() - start;
        if (!loaded) throw std::runtime_error(fmt::format("level {} cannot be loaded", kLevel));

        world().LoadScene(Configure::kPlayScene);
        Step();
        PlayUntil(
            [] {
                const Board* board = Board::Instance.IfLiving();
                return board && !board->nodes.empty() && board->LevelName == kLevel;
            },
            "the board was not built");
        PlayUntil([this] { return WaitsForSwap(); }, "the level did not start");
    }

    bool WaitsForSwap() const {
        const Board& living = board();
        return living.TakesInput() && living.IsAtRest();
    }

    /// Plays until `done`; throws after `kPatience` game seconds.
    template <class Done, class Frame>
    void PlayUntil(Done done, std::string_view failure, Frame frame) {
        const double deadline = world().now() + kPatience;
        while (!done()) {
            if (world().HasReached(deadline)) {
                throw std::runtime_error(fmt::format("{} within {} s", failure, kPatience));
            }
            frame();
        }
    }

    template <class Done>
    void PlayUntil(Done done, std::string_view failure) {
        PlayUntil(done, failure, [this] { Step(); });
    }

    /// Presses on one cell, drags to the centre of the other in a fifth of a second, and lets
    /// go, with a `frame` after each movement.
    template <class Frame>
    void Drag(int from, int to, Frame frame) {
        const Vec2 start = CellPixel(from);
        const Vec2 end = CellPixel(to);
        Input& input = world().input();
        input.Feed({InputEvent::Kind::Press, start});
        frame();
        for (int step = 1; step <= kDragFrames; ++step) {
            input.Feed({InputEvent::Kind::Move, Lerp(start, end, float(step) / kDragFrames)});
            frame();
        }
        input.Feed({InputEvent::Kind::Release, end});
        frame();
    }

    /// The time that the game took, in frames and in loading levels.
    SteadyClock::duration playing{};

private:
    Vec2 CellPixel(int order) const {
        const Board& living = board();
        const Node* node = living.nodes.at(std::size_t(order)).get();
        const Camera* camera = Camera::Main(living.world());
        if (!node || !camera) throw std::runtime_error("the board is not on the screen");
        return camera->WorldToScreen() * node->Position();
    }

    Catalog contents_ = GameContents();
    Headless game_;
};

/// The bot plays the level over and over.
class BotPlay {
public:
    explicit BotPlay(const std::filesystem::path& dataDir) : game_(dataDir, 1) {}

    /// Plays the level from its start to its result popup, and gives the real seconds that the
    /// game took for each second of game time. The bot's own thinking is left out.
    double PlayLevel() {
        game_.playing = {};
        const std::int64_t firstFrame = game_.world().frame();
        game_.Enter();
        int refusals = 0;
        int movesBefore = -1;  ///< Before the bot's last swap; -1 when it made none since.
        while (refusals < kMostRefusals) {
            game_.PlayUntil([this] { return game_.WaitsForSwap() || ShowsResult(game_.board()); },
                            "the turn did not end");
            Board& board = game_.board();
            if (ShowsResult(board)) break;
            if (movesBefore >= 0) refusals = board.moveLeft < movesBefore ? 0 : refusals + 1;

            std::optional<BotSwap> choice = Choose();
            const double deadline = game_.world().now() + kReshuffleDelay;
            while (!choice && game_.WaitsForSwap() && !game_.world().HasReached(deadline)) {
                game_.Step();
                choice = Choose();
            }
            if (!choice && game_.WaitsForSwap()) break;  // Stuck for good: play it again.
            movesBefore = -1;
            if (!choice) continue;
            movesBefore = board.moveLeft;
            game_.Drag(choice->from, choice->to, [this] { game_.Step(); });
        }
        const auto frames = double(game_.world().frame() - firstFrame);
        return RealSeconds(game_.playing).count() * kFramesPerSecond / frames;
    }

private:
    std::optional<BotSwap> Choose() {
        return Bot(game_.board()).Choose(&game_.world().decoration());
    }

    LevelGame game_;
};

/// SDL's video, and a hidden window of the game's screen with the game's renderer in it.
class Screen {
public:
    /// Throws a `StartupError` when there is no video device.
    explicit Screen(Vec2 size)
        : window_(OpenWindow(size)),
          renderer_(std::make_unique<SdlRenderer>(window_.get())),
          sdl_(SDL_GetRenderer(window_.get())) {
        // Measured is the drawing, not the wait for the display.
        SDL_RenderSetVSync(sdl_, 0);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        driver_ = info.name;
    }

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// What the game's window does with each picture.
    void Show(const DrawList& list) {
        renderer_->Draw(list);
        renderer_->Present();
    }

    /// The same renderer, for drawing straight through SDL.
    SDL_Renderer* sdl() const { return sdl_; }

    /// SDL's name for its renderer: "opengl", "software", ...
    const std::string& driver() const { return driver_; }

private:
    struct Video {
        Video() {
            // As the game's window chooses; SDL_VIDEODRIVER still overrides it.
            const char* wayland = std::getenv("WAYLAND_DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
            const Hush hush;
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                const std::string why = SDL_GetError();
                SDL_Quit();  // lets go of the hint, too
                throw StartupError(fmt::format("no video device ({})", why));
            }
        }
        ~Video() { SDL_Quit(); }
    };

    static SDL_Window* OpenWindow(Vec2 size) {
        SDL_Window* window =
            SDL_CreateWindow("Sugarvane bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             int(size.x), int(size.y), SDL_WINDOW_HIDDEN);
        if (!window) throw StartupError(fmt::format("no window ({})", SDL_GetError()));
        return window;
    }

    // In the order in which they are made, and ended the other way round.
    Video video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<SdlRenderer> renderer_;
    SDL_Renderer* sdl_;
    std::string driver_;
};

/// The floor of a frame: one picture's quads drawn straight through SDL, batched as far as
/// SDL allows, from textures uploaded once. It does what any drawing of those quads has to.
class BareDrawing {
public:
    explicit BareDrawing(SDL_Renderer* renderer)
        : renderer_(renderer),
          premultiplied_(SDL_SetRenderDrawBlendMode(renderer, Blend(true, false)) == 0) {}

    /// Keeps the quads, with textures of their own. The list's pictures may go afterwards.
    void Take(const DrawList& list) {
        list_ = list;
        list_.quads.clear();
        textures_.clear();
        for (const Quad& quad : list.quads) {
            SDL_Texture* texture = quad.picture ? Upload(*quad.picture) : nullptr;
            // The game leaves out a picture that it cannot decode, too.
            if (quad.picture && !texture) continue;
            list_.quads.push_back(quad);
            textures_.push_back(texture);
        }
    }

    void Draw() {
        batch_ = {};
        SDL_SetRenderDrawColor(renderer_, Byte(list_.background.r), Byte(list_.background.g),
                               Byte(list_.background.b), SDL_ALPHA_OPAQUE);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        for (std::size_t index = 0; index < list_.quads.size(); ++index) {
            const Quad& quad = list_.quads[index];
            const Batch batch{textures_[index], quad.additive, quad.clip};
            if (batch != batch_) {
                Flush();
                batch_ = batch;
            }
            const float alpha = premultiplied_ ? quad.tint.a : 1;
            const SDL_Color color{Byte(quad.tint.r * alpha), Byte(quad.tint.g * alpha),
                                  Byte(quad.tint.b * alpha), Byte(quad.tint.a)};
            for (const Vec2 corner :
                 {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                const Vec2 point = quad.place * corner;
                const Vec2 texel = quad.source.At(corner);
                vertices_.push_back({{point.x, point.y}, color, {texel.x, texel.y}});
            }
        }
        Flush();
        SDL_RenderPresent(renderer_);
    }

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool additive = false;
        std::optional<Rect> clip;

        bool operator==(const Batch&) const = default;
    };

    static Uint8 Byte(float share) { return Uint8(std::clamp(share, 0.f, 1.f) * 255 + 0.5f); }

    /// The game's pictures have their colours multiplied by their opacity. A renderer without
    /// custom blending draws them as they are: wrong at the edges, but at the same cost.
    static SDL_BlendMode Blend(bool premultiplied, bool additive) {
        if (!premultiplied) return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        return SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE,
            additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
            SDL_BLENDOPERATION_ADD);
    }

    SDL_Texture* Upload(const Picture& picture) {
        auto [place, isNew] = uploaded_.try_emplace(picture.id());
        if (!isNew) return place->second.get();
        const Bitmap bitmap = Decode(picture);
        place->second.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                              bitmap.height));
        SDL_Texture* texture = place->second.get();
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(),
                          bitmap.width * int(sizeof(std::uint32_t)));
        return texture;
    }

    void Flush() {
        if (vertices_.empty()) return;
        const SDL_BlendMode blend = Blend(premultiplied_, batch_.additive);
        if (batch_.texture) {
            SDL_SetTextureBlendMode(batch_.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_Rect clip{};
        if (batch_.clip) {
            const Vec2 size = batch_.clip->Size();
            clip = {int(batch_.clip->low.x), int(batch_.clip->low.y), int(size.x), int(size.y)};
        }
        SDL_RenderSetClipRect(renderer_, batch_.clip ? &clip : nullptr);
        SDL_RenderGeometry(renderer_, batch_.texture, vertices_.data(), int(vertices_.size()),
                           nullptr, 0);
        vertices_.clear();
    }

    SDL_Renderer* renderer_;
    bool premultiplied_;
    std::unordered_map<std::uint64_t, Owned<SDL_Texture, SDL_DestroyTexture>> uploaded_;
    DrawList list_;
    std::vector<SDL_Texture*> textures_;
    Batch batch_;
    std::vector<SDL_Vertex> vertices_;
};

/// The full board at rest, on the screen when there is one.
class ShownBoard {
public:
    explicit ShownBoard(const std::filesystem::path& dataDir) : game_(dataDir, 2) {
        try {
            screen_ = std::make_unique<Screen>(game_.world().screenSize());
            bare_.emplace(screen_->sdl());
        } catch (const StartupError& failure) {
            whyNoScreen_ = failure.what();
        }
        Reset();
    }

    /// Empty when there is no screen.
    std::string Driver() const { return screen_ ? screen_->driver() : ""; }
    std::string whyNoScreen() const { return whyNoScreen_; }

    /// The walk, and what the game's window does with the picture.
    void DrawFrame() {
        Paint(game_.world(), picture_);
        screen_->Show(picture_);
    }

    void DrawBare() { bare_->Draw(); }

    /// A frame of the board at rest without a window.
    void QuietStep() { game_.Step(); }

    /// Makes rainbows of two neighbours, swaps them, and gives the seconds of the worst frame
    /// until the board is at rest again: of the walk and the drawing on the screen, or of the
    /// windowless step without one. Then it starts the level afresh.
    double WorstComboFrame() {
        const auto [from, to] = PlaceTwoRainbows(game_.board());
        SteadyClock::duration worst{};
        const auto frame = [&] {
            if (!screen_) {
                const auto start = SteadyClock::now();
                game_.Step();
                worst = std::max(worst, SteadyClock::now() - start);
                return;
            }
            game_.Step();
            const auto start = SteadyClock::now();
            DrawFrame();
            worst = std::max(worst, SteadyClock::now() - start);
        };
        const int movesBefore = game_.board().moveLeft;
        game_.Drag(from, to, frame);
        game_.PlayUntil([this] { return game_.WaitsForSwap() || ShowsResult(game_.board()); },
                        "the board did not come to rest after the two rainbows", frame);
        if (game_.board().moveLeft >= movesBefore) {
            throw std::runtime_error("the board refused the swap of two rainbows");
        }
        Reset();
        return RealSeconds(worst).count();
    }

private:
    /// Enters the level, and keeps its picture for the bare drawing.
    void Reset() {
        game_.Enter();
        if (!bare_) return;
        Paint(game_.world(), picture_);
        bare_->Take(picture_);
        // The first frames of a scene upload its pictures.
        for (int frame = 0; frame < 2; ++frame) {
            DrawFrame();
            bare_->Draw();
        }
    }

    /// Two neighbouring cells whose pieces are now rainbows: the level's own rainbow and a
    /// cookie beside it, or else two cookies near the middle.
    static std::pair<int, int> PlaceTwoRainbows(Board& board) {
        const auto piece = [&board](int row, int column) -> Item* {
            const Node* node = board.GetNode(row, column);
            Item* item = node ? node->item.IfLiving() : nullptr;
            return item && item->Movable() && (item->IsCookie() || item->IsRainbow()) ? item
                                                                                      : nullptr;
        };
        const Vec2 middle{(board.Rows() - 1) / 2.f, (board.Columns() - 1) / 2.f};
        std::optional<std::pair<Item*, Item*>> best;
        float bestScore = 0;
        for (int row = 0; row < board.Rows(); ++row) {
            for (int column = 0; column < board.Columns(); ++column) {
                Item* first = piece(row, column);
                if (!first) continue;
                for (const auto& [down, right] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    Item* second = piece(row + down, column + right);
                    if (!second) continue;
                    const bool hasRainbow = first->IsRainbow() || second->IsRainbow();
                    const float score = Length(Vec2{row, column} - middle) - (hasRainbow ? 100 : 0);
                    if (!best || score < bestScore) {
                        best = {first, second};
                        bestScore = score;
                    }
                }
            }
        }
        if (!best) throw std::runtime_error("no two neighbouring cookies to make rainbows of");
        for (Item* item : {best->first, best->second}) {
            if (!item->IsRainbow()) item->ChangeToRainbow();
        }
        return {best->first->node->OrderOnBoard(), best->second->node->OrderOnBoard()};
    }

    LevelGame game_;
    std::unique_ptr<Screen> screen_;
    std::string whyNoScreen_;
    std::optional<BareDrawing> bare_;
    DrawList picture_;
};

/// Something that lives on a worker of its own: made there, used there and ended there.
template <class T>
class OnThread {
public:
    template <class... Arguments>
    explicit OnThread(Arguments&&... arguments) {
        worker_.Do([&] { value_ = std::make_unique<T>(std::forward<Arguments>(arguments)...); });
    }

    ~OnThread() {
        worker_.Do([this] { value_.reset(); });
    }

    OnThread(const OnThread&) = delete;
    OnThread& operator=(const OnThread&) = delete;

    template <class Job>
    auto Do(Job job) {
        return worker_.Do([&] { return job(*value_); });
    }

private:
    Worker worker_;
    std::unique_ptr<T> value_;
};

void BusyWait(SteadyClock::duration duration) {
    const auto end = SteadyClock::now() + duration;
    while (SteadyClock::now() < end) {
    }
}

}  // namespace

std::vector<Comparison> CompareBoard(const std::filesystem::path& folder) {
    using namespace std::chrono_literals;
    const auto play = std::make_shared<OnThread<BotPlay>>(folder / "play");
    const auto shown = std::make_shared<OnThread<ShownBoard>>(folder / "shown");
    const std::string driver = shown->Do([](ShownBoard& board) { return board.Driver(); });

    std::vector<Comparison> comparisons{
        {.cost = {"a second of play of level 9999 by the bot, windowless",
                  {},
                  [play] { return play->Do([](BotPlay& bot) { return bot.PlayLevel(); }); }},
         .floor = {"a busy wait of one millisecond", [] { BusyWait(1ms); }},
         .mostTimesTheFloor = 1}};
    const auto worst = [shown] {
        return shown->Do([](ShownBoard& board) { return board.WorstComboFrame(); });
    };

    if (driver.empty()) {
        fmt::print("a frame of a full 9 x 9 board: skipped, {}\n",
                   shown->Do([](ShownBoard& board) { return board.whyNoScreen(); }));
        comparisons.push_back(
            {.cost = {"the worst step of two rainbows swapped, windowless", {}, worst},
             .floor = {"a quiet step of the same board at rest",
                       [shown] { shown->Do([](ShownBoard& board) { board.QuietStep(); }); }},
             .mostTimesTheFloor = 3});
        return comparisons;
    }
    const auto frame = [shown] { shown->Do([](ShownBoard& board) { board.DrawFrame(); }); };
    comparisons.push_back(
        {.cost = {fmt::format("a frame of a full 9 x 9 board at rest, SDL {}", driver), frame},
         .floor = {"the same quads straight through SDL",
                   [shown] { shown->Do([](ShownBoard& board) { board.DrawBare(); }); }},
         .mostTimesTheFloor = 1.5});
    // Each is five seconds of frames, all of them drawn: many seconds for a renderer without a
    // graphics card.
    constexpr int kCombinations = 3;
    comparisons.push_back(
        {.cost = {"the worst frame of two rainbows swapped on it", {}, worst, kCombinations},
         .floor = {"a quiet frame of the same board at rest", frame},
         .mostTimesTheFloor = 3});
    return comparisons;
}

}  // namespace sugarvane
