#pragma once

namespace sugarvane {

class Object;

/// Sprinkles that drift down over the whole of a canvas, from its top edge.
Object& AddSprinkles(Object& canvas);

}  // namespace sugarvane
