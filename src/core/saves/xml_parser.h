#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "core/saves/data_encryptor.h"

namespace sugarvane {

class Resources;
class Storage;
class World;

/// Reads XML from the game's resources and from the player's private storage, and writes it to
/// the latter. A folder is given by its plain name and always lies on the disk under its
/// enciphered one; file names stay plain, and contents are enciphered on request.
///
/// It holds no state of its own: make one where it is needed.
class XMLParser {
public:
    enum class FileLocation { ApplicationResource = 1, PersistantResource = 2 };
    enum class PersistantDirectory { CommonLevels, SpecialLevels, Episodelevels, None };

    /// The name of `PersistantDirectory::None`. For `ParseXML` it is the storage's own top.
    static constexpr std::string_view kNone = "None";

    /// In bytes. No more of a stored file is read; the fullest save is a fiftieth of it.
    static constexpr std::size_t kLargestFile = 16 << 20;

    XMLParser(Storage& storage, const Resources& resources, DataEncryptor cipher);

    /// With the key of `Configure`.
    explicit XMLParser(World& world);

    /// Nothing when it is missing or damaged. A resource is never enciphered, and is in no folder.
    std::optional<pugi::xml_document> ParseXML(std::string_view path, FileLocation location,
                                               bool isEncrypted = false,
                                               std::string_view directoryName = kNone) const;

    /// For a stored file that `ParseXML` fails on: a root with each childless element that can
    /// still be read, in the file's order.
    pugi::xml_document SalvageXML(std::string_view fileName, std::string_view directoryName) const;

    /// A document or an element as it would be saved: an element to a line.
    static std::string ToText(pugi::xml_node node);

    /// These replace the file whole or not at all. A failure is logged, and gives false.
    bool SaveXMLToPath(const pugi::xml_document& document, std::string_view fileName,
                       std::string_view directoryName, bool doEncrypt) const;
    bool SaveXML(const pugi::xml_document& document, std::string_view fileName,
                 bool doEncrypt) const;
    bool SaveText(std::string xml, std::string_view fileName, bool doEncrypt) const;

    /// A resource is taken to exist, without a look.
    bool FileExists(std::string_view path, FileLocation location) const;

    /// Without `doEncrypt` the folder is sought under the very name that is given.
    bool FileExistsInDirectory(std::string_view fileName, std::string_view directoryName,
                               bool doEncrypt) const;

    bool DirectoryExists(std::string_view directoryName) const;
    void DeleteDirectory(std::string_view directoryName) const;
    void DeleteFile(std::string_view fileName, std::string_view directoryName) const;

    /// The name by which the storage knows the file.
    std::string PathOf(std::string_view fileName, std::string_view directoryName) const;

private:
    std::optional<std::string> ReadStored(std::string_view path, bool isEncrypted) const;

    Storage& storage_;
    const Resources& resources_;
    DataEncryptor cipher_;
};

}  // namespace sugarvane
