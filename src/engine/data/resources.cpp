/*
 * Turns a path without an extension into a file by trying each folder with each allowed extension.
 * Texts, sounds and picture bytes are read anew on every call. Sprites are cached by path, and
 * opening one reads only the start of its file; the full bytes come later, through the function
 * that the picture is given.
 */
#include "engine/data/resources.h"

#include "engine/base/log.h"
#include "engine/ports/storage.h"

namespace sugarvane {
namespace {

/// Pixels to a canvas unit in baked art. The build passes the zoom that it bakes with.
constexpr float kArtZoom = SUGARVANE_ART_ZOOM;

// The PNG signature takes 8 bytes, and the IHDR chunk's length, type, width and height take 16
// more.
constexpr std::size_t kPngHeaderBytes = 24;

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    return Load(path, {".json", ".xml", ".txt"});
}

std::optional<std::string> Resources::LoadSound(std::string_view path) const {
    return Load(path, {".wav", ".ogg"});
}

std::optional<std::string> Resources::LoadPictureBytes(std::string_view path) const {
    return Load(path, {".png", ".jpg"});
}

Sprite Resources::LoadSprite(std::string_view path) {
    if (const auto known = sprites_.find(path); known != sprites_.end()) return known->second;
    Sprite sprite = OpenSprite(path);
    if (!sprite) Log::Error("There is no picture \"{}\"", path);
    // A missing picture is stored too, as null, so later calls neither search the folders nor log
    // the error again.
    sprites_.emplace(path, sprite);
    return sprite;
}

Sprite Resources::OpenSprite(std::string_view path) const {
    const std::optional<File> file = Locate(path, {".png"});
    if (!file) return nullptr;
    const auto pixels =
        Picture::MeasureEncoded(file->folder->Read(file->name, kPngHeaderBytes).bytes);
    if (!pixels) return nullptr;
    // Pixels become canvas units here: at a zoom of 2, 200 pixels measure 100 units. The function
    // holds its own copy of `File`, because the local one ends with this call.
    return std::make_shared<Picture>(std::string(path), *pixels / kArtZoom,
                                     [file = *file] { return file.folder->Read(file.name).bytes; });
}

std::optional<Resources::File> Resources::Locate(std::string_view path,
                                                 Extensions extensions) const {
    // Folders come before extensions: an .ogg in the first folder wins over a .wav in the second.
    for (const Storage* folder : folders_) {
        for (const std::string_view extension : extensions) {
            std::string name = std::string(path).append(extension);
            if (folder->Exists(name)) return File{folder, std::move(name)};
        }
    }
    return {};
}

std::optional<std::string> Resources::Load(std::string_view path, Extensions extensions) const {
    const std::optional<File> file = Locate(path, extensions);
    if (!file) return {};
    FileContents contents = file->folder->Read(file->name);
    if (!contents) return {};
    return std::move(contents.bytes);
}

}  // namespace sugarvane
