#pragma once

namespace sugarvane {

class Audio;
class Clock;
class Device;
class Http;
class Storage;
class Typesetter;

/// What a back end lends to a world. All of it outlives the world.
struct Platform {
    Storage& storage;  ///< The player's private data folder.
    Audio& audio;
    Http& http;
    Device& device;
    Clock& clock;
    Typesetter& typesetter;
};

}  // namespace sugarvane
