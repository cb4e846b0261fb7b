// Loaded ahead of SDL into a program that the bench starts (LD_PRELOAD), this notes the moment
// at which the program first presents a frame, and how much memory it held by then, in the file
// that FIRST_FRAME_REPORT names: "NANOSECONDS KILOBYTES", the steady clock's time and the peak
// resident size. Then, with FIRST_FRAME_THEN=exit, it ends the program at once; with
// FIRST_FRAME_THEN=hide it hides the window, as a desktop does with a window that is minimised,
// and lets the program run on; with anything else it only lets it run on.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <SDL.h>

namespace {

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    }
    return 0;
}

void Report(long long nanoseconds) {
    const char* path = std::getenv("FIRST_FRAME_REPORT");
    if (!path) return;
    // Whole or not at all: the bench reads it as soon as it is there.
    const std::string draft = std::string(path) + ".new";
    if (FILE* file = std::fopen(draft.c_str(), "w")) {
        std::fprintf(file, "%lld %ld\n", nanoseconds, PeakKilobytes());
        std::fclose(file);
        std::rename(draft.c_str(), path);
    }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool presented = false;
    real(renderer);
    if (presented) return;
    presented = true;

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    Report(now.tv_sec * 1'000'000'000LL + now.tv_nsec);
    const char* then = std::getenv("FIRST_FRAME_THEN");
    if (!then) return;
    if (std::strcmp(then, "exit") == 0) _exit(0);
    if (std::strcmp(then, "hide") == 0) SDL_HideWindow(SDL_RenderGetWindow(renderer));
}
