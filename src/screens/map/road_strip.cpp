/*
 * Paints the one sprite once per entry of `copies`, in list order and with a shared tint; without
 * a sprite it paints nothing.
 */
#include "screens/map/road_strip.h"

#include "engine/draw/painter.h"

namespace sugarvane {

void RoadStrip::Draw(Painter& painter) const {
    if (!sprite) return;
    for (const Copy& copy : copies) {
        painter.Draw({.picture = sprite.get(),
                      .box = Rect::Around(copy.center, copy.size),
                      .tint = color,
                      .rotation = copy.rotation});
    }
}

}  // namespace sugarvane
