/*
 * Plays the game without a window, one frame for each `Step`, and paints only when a picture is
 * asked for. The world gets this object as both its device and its clock, so game time follows the
 * frame count.
 */
#include "platform/headless.h"

#include <thread>

#include "engine/base/log.h"
#include "engine/draw/painter.h"

namespace sugarvane {

Headless::Headless(const Catalog& catalog, const Options& options)
    : machine_(options),
      start_(options.now.value_or(SystemTime())),
      world_(
          machine_.SetUp(catalog, audio_, *this, *this, options.size.value_or(Vec2{720, 1280}))) {}

void Headless::Step() {
    if (machine_.http().IsBusy()) {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        machine_.http().Poll();
    }
    world_.Step();
}

const Bitmap& Headless::TakePicture() {
    DrawList list;
    Paint(world_, list);
    renderer_.Draw(list);
    return renderer_.picture();
}

std::string Headless::TakePng() {
    TakePicture();
    return renderer_.EncodePng();
}

void Headless::OpenUrl(const std::string& url) {
    Log::Info("Link opened: {}", url);
}

LocalTime Headless::Now() const {
    // Multiplies before dividing, so rounding does not build up over frames: at 60 a second, frame
    // 90 is 90,000,000 / 60 = 1,500,000 microseconds.
    const auto played =
        std::chrono::microseconds(std::chrono::seconds(world_.frame())) / kFramesPerSecond;
    return {start_.utc + played, start_.offset};
}

}  // namespace sugarvane
