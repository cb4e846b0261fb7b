#pragma once

#include <string>

#include "engine/ports/device.h"

namespace sugarvane {

class Storage;

/// Describes this computer. Its id comes from `storage`, and is made there on the first run.
/// An empty `language` stands for the language of the system's locale.
DeviceFacts GatherDeviceFacts(Storage& storage, std::string language);

}  // namespace sugarvane
