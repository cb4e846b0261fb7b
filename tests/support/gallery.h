#pragma once

#include "engine/scene/catalog.h"

namespace sugarvane {

/// Every piece of the kit on one screen, in working order, with texts in many scripts. Tests
/// drive it, and `build/bin/gallery` opens it in a window. The label "Status" says what was
/// done last; "BtnQuit" and the back key quit.
Catalog GalleryContents();

}  // namespace sugarvane
