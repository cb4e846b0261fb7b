/*
 * Opens the SDL window, shows draw lists in it and turns SDL events into game input. The picture
 * keeps the aspect of `shape_`: `ScreenSize` fits it into the window's real pixels, and `ToScreen`
 * uses the same fit for the pointer, so taps match what is drawn as long as the lists have that
 * size. A resize is merely noted when its event comes; a later `HandleEvents` finds that it has
 * settled and lets `RestoreAspect` ask for a size without bars.
 */
#include "platform/window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/base/startup_error.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "platform/hush.h"

namespace sugarvane {
namespace {

/// A window manager fights a change of size while the player is still dragging the edge.
constexpr Uint64 kResizeSettleMilliseconds = 400;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

Vec2 FitInside(Vec2 shape, Vec2 room) {
    // The tighter side decides: 9 by 16 in 1000 by 1600 gives 900 by 1600. In 451 by 800 it gives
    // 450 by 800, one pixel short, so the whole room is returned.
    const Vec2 ratio = room / shape;
    const Vec2 fitted = glm::max(glm::round(shape * std::min(ratio.x, ratio.y)), 1.f);
    // Whole pixels seldom give the aspect exactly, and a bar of one pixel is only ugly.
    return Length(room - fitted) <= 1 ? room : fitted;
}

Vec2 DesktopSize(int display) {
    // These values stand if SDL cannot tell the size.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(display, &desktop);
    return {desktop.w, desktop.h};
}

Vec2 SizeForDesktop() {
    const Vec2 aspect{9, 16};
    // Counts whole steps of 9 by 16 within nine tenths of the desktop, so the aspect is exact. A
    // desktop of 1920 by 1040 allows 58 steps, hence 522 by 928.
    const Vec2 steps = DesktopSize(0) * 0.9f / aspect;
    return aspect * std::max(std::floor(std::min(steps.x, steps.y)), 1.f);
}

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw StartupError(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

void SetIcon(SDL_Window* window, const Picture& icon) {
    Bitmap bitmap = Decode(icon);
    // The surface borrows the bitmap's pixels without copying them, so the bitmap has to outlive
    // it. SDL makes its own copy for the icon.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
        bitmap.width * int(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Window::Display::Display() {
    // Left to itself SDL falls back to drivers that show nothing, and prefers X11 to Wayland,
    // where it would be scaled up and blurred. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const Hush hush;
    // The hints come first, since the video driver is chosen here.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL shuts down, because the text lies in SDL's own storage. The destructor
        // does not run after a throw from the constructor, so the clean-up is done here.
        const std::string why = SDL_GetError();
        SDL_Quit();  // lets go of the hints, too
        throw StartupError(fmt::format("there is no display to open a window on ({})", why));
    }
}

Window::Display::~Display() {
    // Ends all of SDL, not just video, so whatever else uses it must be closed by then.
    SDL_Quit();
}

Window::Window(const std::string& title, const Picture* icon, std::optional<Vec2> size)
    : shape_(size ? *size : SizeForDesktop()),
      window_(OpenWindow(title, shape_)),
      renderer_(window_.get()) {
    // At 9 by 16 this is 180 by 320. A window that starts out smaller keeps its own size as the
    // minimum.
    const Vec2 smallest = glm::min(shape_, FitInside(shape_, Vec2{320}));
    SDL_SetWindowMinimumSize(window_.get(), int(smallest.x), int(smallest.y));
    if (icon) SetIcon(window_.get(), *icon);
}

Vec2 Window::ScreenSize() const {
    return FitInside(shape_, renderer_.OutputSize());
}

Vec2 Window::SizeInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // At least 1, because `ToScreen` and `RestoreAspect` do arithmetic that a zero would break.
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::ToScreen(int x, int y) const {
    // SDL reports the pointer in points, the picture is measured in pixels. With 500 by 800 points
    // on 1000 by 1600 pixels, a picture of 900 by 1600 has its corner at (50, 0), so (100, 100)
    // becomes (150, 200). Positions on the bars fall outside the picture, and may be negative.
    return Vec2{x, y} * renderer_.OutputSize() / SizeInPoints() - renderer_.Corner(ScreenSize());
}

void Window::Show(const DrawList& list) {
    renderer_.Draw(list);
    // Only now, so that it never stands empty while the first pictures are decoded.
    if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
    renderer_.Present();
}

bool Window::HandleEvents(World& world) {
    // Becomes true for any window event or a device reset; input alone leaves it false.
    bool damaged = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: world.RequestQuit(); break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                damaged = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // A reset loses the contents of the textures, so they are uploaded anew when next
                // drawn.
                renderer_.ForgetTextures();
                damaged = true;
                break;
            default: HandleInput(event, world);
        }
    }
    // Outside the loop, because settling means that no more events come. Each change of size
    // restarts the wait.
    if (resizedAt_ && SDL_GetTicks64() - *resizedAt_ > kResizeSettleMilliseconds) RestoreAspect();
    return damaged;
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        // Before `Show` has revealed the window, being hidden does not count as minimised.
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = shown_; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        // Also comes after `RestoreAspect` has set a size itself, which is how the result of its
        // request gets checked.
        case SDL_WINDOWEVENT_SIZE_CHANGED: resizedAt_ = SDL_GetTicks64(); break;
        default: break;
    }
}

void Window::HandleInput(const SDL_Event& event, World& world) {
    using Kind = InputEvent::Kind;
    // A press proves the focus, even on a desktop that forgot to say so.
    if (event.type == SDL_MOUSEBUTTONDOWN) focused_ = true;
    if (IsInBackground()) return;

    Input& input = world.input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = ToScreen(event.button.x, event.button.y);
            input.Feed({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, pointer_});
            break;
        case SDL_MOUSEMOTION:
            pointer_ = ToScreen(event.motion.x, event.motion.y);
            input.Feed({Kind::Move, pointer_});
            break;
        case SDL_MOUSEWHEEL:
            // Wheel events use the last known pointer position. Both axes become one number, in
            // which a step to the right counts like a step down: 0 - 1 = -1.
            input.Feed({Kind::Wheel, pointer_, event.wheel.preciseY - event.wheel.preciseX});
            break;
        case SDL_TEXTINPUT: input.Feed({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // A held Escape goes back just once, whereas Backspace and Enter repeat. SDL sends no
            // text event for those two, so they are fed as control characters.
            if (key == SDLK_ESCAPE && !event.key.repeat) input.Feed({Kind::Back});
            if (key == SDLK_BACKSPACE) input.Feed({.kind = Kind::Text, .text = "\b"});
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                input.Feed({.kind = Kind::Text, .text = "\n"});
            }
            break;
        }
        default: break;
    }
}

void Window::RestoreAspect() {
    const bool stillDragging = SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    // `resizedAt_` is kept, so the next `HandleEvents` tries again.
    if (stillDragging) return;
    resizedAt_.reset();
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;

    // The side that the player has changed most is kept, so that one edge can enlarge the window.
    const Vec2 size = SizeInPoints();
    const Vec2 growth = size / settledSize_;
    // Logarithms weigh shrinking and growing alike: half and double are equally far from 1.
    const bool keepsWidth = std::abs(std::log(growth.x)) > std::abs(std::log(growth.y));
    const Vec2 desktop = DesktopSize(SDL_GetWindowDisplayIndex(window_.get()));
    // The kept side stays, and the other may grow up to the desktop. If 450 by 800 is widened to
    // 600, a desktop 1400 high gives 600 by 1067; one 1040 high limits it to 585 by 1040.
    const Vec2 room = keepsWidth ? Vec2{size.x, std::max(size.y, desktop.y)}
                                 : Vec2{std::max(size.x, desktop.x), size.y};
    settledSize_ = ScreenSize() == renderer_.OutputSize() ? size : FitInside(shape_, room);

    // A tiling window manager says no. It is asked once, and then the bars stay.
    if (settledSize_ == size) {
        // Forgets the last request, so that the same odd size can be corrected again later.
        correctedSize_ = {};
    } else if (size != std::exchange(correctedSize_, size)) {
        SDL_SetWindowSize(window_.get(), int(settledSize_.x), int(settledSize_.y));
    }
}

}  // namespace sugarvane
