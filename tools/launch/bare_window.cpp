// The least that a game's launch does: opens a window of the size given (WIDTH HEIGHT), with
// the renderer that the game's window asks for, and presents one cleared frame in it. Then it
// waits for the window to be closed.

#include <cstdlib>

#include <SDL.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    // As the game's window chooses; SDL_VIDEODRIVER still overrides it.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "wayland,x11" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow(
        "Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::atoi(argv[1]),
        std::atoi(argv[2]), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x2b, 0x0f, 0x2e, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_ShowWindow(window);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
