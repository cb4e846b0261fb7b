#pragma once

#include <string>

namespace sugarvane {

struct DeviceFacts {
    std::string id;        ///< Random, made once and kept in the data folder.
    std::string language;  ///< A code such as "fr" or "zh_TW"; empty when the device has none.
    std::string model;
    std::string operatingSystem;
    std::string applicationId;  ///< The game's own id in the platform's store.
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;

    /// Shows a web or mail link in the program that the player uses for those.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace sugarvane
