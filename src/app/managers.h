#pragma once

namespace sugarvane {

class Object;

/// Adds the objects that serve the whole run to the first scene, from which they move on.
void AddManagers(Object& scene);

/// Adds the advert facade of the run, over the two networks' stand-ins, which are all that a
/// computer has, and the remote values and both analytics services that it starts and tells. It
/// comes after `AddManagers`, whose player it asks about.
void AddAdverts(Object& scene);

}  // namespace sugarvane
