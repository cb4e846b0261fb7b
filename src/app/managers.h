#pragma once

namespace sugarvane {

class Object;

/// Adds the objects that serve the whole run to the first scene, from which they move on.
void AddManagers(Object& scene);

}  // namespace sugarvane
