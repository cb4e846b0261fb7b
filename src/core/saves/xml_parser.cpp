/*
 * Turns stored or bundled bytes into XML trees, and trees into stored bytes. Reading goes through
 * the cipher, if asked, to a strict parse that gives nothing at the first fault; salvage instead
 * tries several readings and collects single elements. The saving methods all end in `SaveText`.
 * Folders are found again because the cipher gives the same text for the same name and key, so a
 * change to either loses sight of them.
 */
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

// The library hands its output over in chunks, so each is appended.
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
    // `load_buffer` parses a copy, so the text need not outlive the document.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return {};
    }
    return document;
}

/// Appends each childless element of a broken text to `root`, and says how many there were.
int GatherElements(std::string_view text, pugi::xml_node root) {
    int count = 0;
    // No value holds a bare "<", so each piece is one element and whatever follows it. A name may
    // hold "/>", though, and so may what follows.
    for (const std::string_view piece : Split(text, '<')) {
        // In the piece `A n="x/>y"/>` the first cut leaves a quote open and does not parse, while
        // the last gives the element. Where the rubbish behind an element holds "/>", it is the
        // first cut that fits.
        for (const std::size_t end : {piece.find("/>"), piece.rfind("/>")}) {
            // A start or end tag has no "/>", so the elements around others are passed over.
            if (end == std::string_view::npos) break;
            if (const auto element = Parse(fmt::format("<{}/>", piece.substr(0, end)))) {
                root.append_copy(element->document_element());
                ++count;
                break;
            }
        }
    }
    return count;
}

/// Without the byte order mark and the line ends that a text editor may have added.
std::string Unedited(std::string text) {
    // `DecodeAnyway` removes nothing, so a single added letter would push the digits behind it out
    // of their groups of four and spoil their blocks.
    constexpr std::string_view kByteOrderMark = "\uFEFF";
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    std::erase_if(text, [](char letter) { return letter == '\r' || letter == '\n'; });
    return text;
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
        // The folder name "None" is thus taken: a real folder called so cannot be read from here.
        text = ReadStored(directoryName == kNone ? std::string(path) : PathOf(path, directoryName),
                          isEncrypted);
    }
    return text ? Parse(*text) : std::nullopt;
}

std::optional<std::string> XMLParser::ReadStored(std::string_view path, bool isEncrypted) const {
    FileContents file = storage_.Read(path, kLargestFile);
    if (!file) return {};
    // Plain XML is recognised by its "<", which is no Base64 digit: `Decrypt` hands such a text
    // back as it is.
    return isEncrypted ? cipher_.Decrypt(file.bytes) : std::move(file.bytes);
}

pugi::xml_document XMLParser::SalvageXML(std::string_view fileName,
                                         std::string_view directoryName) const {
    const std::string bytes = storage_.Read(PathOf(fileName, directoryName), kLargestFile).bytes;

    // A damaged file does not say whether it was enciphered: the reading that finds most holds.
    pugi::xml_document best;
    // Below zero, so that the first reading is taken even if it has no elements, and the result
    // has its root.
    int most = -1;
    // The file as plain XML, as enciphered, and as enciphered and then touched by an editor. If
    // they give 0, 20 and 50 elements, the third holds; on a tie the earlier one stays.
    for (const auto& text : {bytes, cipher_.Salvage(bytes), cipher_.Salvage(Unedited(bytes))}) {
        pugi::xml_document salvage;
        const int count = GatherElements(text, salvage.append_child("Salvage"));
        if (count <= most) continue;
        most = count;
        best = std::move(salvage);
    }
    return best;
}

std::string XMLParser::ToText(pugi::xml_node node) {
    TextWriter writer;
    // `print` adds no declaration, and `Parse` drops the one that it reads, so a parsed document
    // gets just this one. An element gets none, so its text can be set inside another document.
    if (node.type() == pugi::node_document) writer.text = "<?xml version=\"1.0\"?>\n";
    // The empty indent keeps the line breaks but puts nothing in front of the elements.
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
    // The check keeps a plain file that happens to have this name from being removed.
    if (DirectoryExists(directoryName)) storage_.Remove(cipher_.GetEncryptedString(directoryName));
}

void XMLParser::DeleteFile(std::string_view fileName, std::string_view directoryName) const {
    // `FileExists` is false for a folder, so a folder of this name is not removed.
    if (FileExistsInDirectory(fileName, directoryName, /*doEncrypt=*/true)) {
        storage_.Remove(PathOf(fileName, directoryName));
    }
}

std::string XMLParser::PathOf(std::string_view fileName, std::string_view directoryName) const {
    // Base64 may contain "/", which `GetEncryptedString` turns into "#"; otherwise one folder name
    // could become several nested ones.
    return fmt::format("{}/{}", cipher_.GetEncryptedString(directoryName), fileName);
}

}  // namespace sugarvane
