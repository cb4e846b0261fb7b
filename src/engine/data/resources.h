#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/picture.h"

namespace sugarvane {

class Storage;

/// The files that ship with the game, by path without an extension: "Levels/12", "art/kit/panel".
class Resources {
public:
    /// The first folder that has a resource supplies it. The folders outlive this and its sprites.
    explicit Resources(std::vector<const Storage*> folders) : folders_(std::move(folders)) {}

    /// A JSON, XML or plain text file.
    std::optional<std::string> LoadText(std::string_view path) const;

    /// The bytes of a WAV or Ogg Vorbis file.
    std::optional<std::string> LoadSound(std::string_view path) const;

    /// The bytes of a PNG or JPEG file.
    std::optional<std::string> LoadPictureBytes(std::string_view path) const;

    /// A baked picture, the same one for every caller. Null, with one error, when it is missing.
    Sprite LoadSprite(std::string_view path);

private:
    struct File {
        const Storage* folder;
        std::string name;
    };

    using Extensions = std::initializer_list<std::string_view>;

    std::optional<File> Locate(std::string_view path, Extensions extensions) const;
    std::optional<std::string> Load(std::string_view path, Extensions extensions) const;
    Sprite OpenSprite(std::string_view path) const;

    std::vector<const Storage*> folders_;
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace sugarvane
