#include "core/saves/xml_parser.h"

#include <fmt/core.h>

#include "core/saves/xml_text.h"
#include "core/settings/configure.h"
#include "engine/base/strings.h"
#include "engine/data/resources.h"
#include "engine/ports/storage.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

struct TextWriter final : pugi::xml_writer {
    std::string text;

    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

std::optional<pugi::xml_document> Parse(std::string_view text) {
    // The library accepts any bytes, and would take a spoilt block for part of a name.
    if (!IsXmlText(text)) return {};
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return {};
    }
    return document;
}

}  // namespace

XMLParser::XMLParser(Storage& storage, const Resources& resources, DataEncryptor cipher)
    : storage_(storage), resources_(resources), cipher_(std::move(cipher)) {}

XMLParser::XMLParser(World& world)
    : XMLParser(world.storage(), world.resources(),
                DataEncryptor(Configure::instance->strKeyNumber)) {}

std::optional<pugi::xml_document> XMLParser::ParseXML(std::string_view path, FileLocation location,
                                                      bool isEncrypted,
                                                      std::string_view directoryName) const {
    std::optional<std::string> text;
    if (location == FileLocation::ApplicationResource) {
        text = resources_.LoadText(path);
    } else if (location == FileLocation::PersistantResource) {
        text = ReadStored(directoryName == kNone ? std::string(path) : PathOf(path, directoryName),
                          isEncrypted);
    }
    return text ? Parse(*text) : std::nullopt;
}

std::optional<std::string> XMLParser::ReadStored(std::string_view path, bool isEncrypted) const {
    FileContents file = storage_.Read(path);
    if (!file) return {};
    return isEncrypted ? cipher_.Decrypt(file.bytes) : std::move(file.bytes);
}

pugi::xml_document XMLParser::SalvageXML(std::string_view fileName,
                                         std::string_view directoryName) const {
    std::string text = storage_.Read(PathOf(fileName, directoryName)).bytes;
    if (!text.starts_with('<')) text = cipher_.Salvage(text);

    // No value holds a bare "<", so each piece is one element and whatever follows it.
    pugi::xml_document salvage;
    pugi::xml_node root = salvage.append_child("Salvage");
    for (const std::string_view piece : Split(text, '<')) {
        const std::size_t end = piece.rfind("/>");
        if (end == std::string_view::npos) continue;
        if (const auto element = Parse(fmt::format("<{}/>", piece.substr(0, end)))) {
            root.append_copy(element->document_element());
        }
    }
    return salvage;
}

std::string XMLParser::ToText(pugi::xml_node node) {
    TextWriter writer;
    if (node.type() == pugi::node_document) writer.text = "<?xml version=\"1.0\"?>\n";
    node.print(writer, /*indent=*/"", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

bool XMLParser::SaveXMLToPath(const pugi::xml_document& document, std::string_view fileName,
                              std::string_view directoryName, bool doEncrypt) const {
    return SaveXML(document, PathOf(fileName, directoryName), doEncrypt);
}

bool XMLParser::SaveXML(const pugi::xml_document& document, std::string_view fileName,
                        bool doEncrypt) const {
    return SaveText(ToText(document), fileName, doEncrypt);
}

bool XMLParser::SaveText(std::string xml, std::string_view fileName, bool doEncrypt) const {
    if (doEncrypt) xml = cipher_.Encrypt(std::move(xml));
    return storage_.Write(fileName, xml);
}

bool XMLParser::FileExists(std::string_view path, FileLocation location) const {
    if (location == FileLocation::ApplicationResource) return true;
    return location == FileLocation::PersistantResource && storage_.Exists(path) &&
           !storage_.IsFolder(path);
}

bool XMLParser::FileExistsInDirectory(std::string_view fileName, std::string_view directoryName,
                                      bool doEncrypt) const {
    return FileExists(
        doEncrypt ? PathOf(fileName, directoryName) : fmt::format("{}/{}", directoryName, fileName),
        FileLocation::PersistantResource);
}

bool XMLParser::DirectoryExists(std::string_view directoryName) const {
    return storage_.IsFolder(cipher_.GetEncryptedString(directoryName));
}

void XMLParser::DeleteDirectory(std::string_view directoryName) const {
    if (DirectoryExists(directoryName)) storage_.Remove(cipher_.GetEncryptedString(directoryName));
}

void XMLParser::DeleteFile(std::string_view fileName, std::string_view directoryName) const {
    if (FileExistsInDirectory(fileName, directoryName, /*doEncrypt=*/true)) {
        storage_.Remove(PathOf(fileName, directoryName));
    }
}

std::string XMLParser::PathOf(std::string_view fileName, std::string_view directoryName) const {
    return fmt::format("{}/{}", cipher_.GetEncryptedString(directoryName), fileName);
}

}  // namespace sugarvane
