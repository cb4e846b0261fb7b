/*
 * Guards a save file against being overwritten before its contents are known, and leaves the
 * reading and writing to a short-lived `XMLParser`. The state that links the methods is
 * `standing_`: `Load` and `Write` set it by their outcome, and `PrepareToSave` consults it before
 * each save. Both ways of saving fill the template that it returns.
 */
#include "core/saves/save_file.h"

#include "core/saves/xml_parser.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/ports/storage.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using enum XMLParser::FileLocation;
using Status = FileContents::Status;

constexpr const char* kFolder = Configure::strXML_PathToSave;

}  // namespace

bool SaveFile::Exists() const {
    // A folder that cannot be looked into just now may well hold the player's progress.
    return world_.storage().Read(Path(), /*limit=*/0).status != Status::Missing;
}

std::optional<pugi::xml_document> SaveFile::Parse() const {
    return XMLParser(world_).ParseXML(name_, PersistantResource, Configure::instance->bIsEncryp,
                                      kFolder);
}

bool SaveFile::Load(const Reader& read) {
    // Reset first, so that a second load that cannot open the file withdraws the leave to replace
    // it.
    standing_ = Standing::NotLoaded;
    if (const std::optional<pugi::xml_document> document = Parse()) {
        // A file that parses but does not satisfy the reader also goes on to be kept aside; the
        // reader is not called again.
        if (read(document->document_element())) {
            standing_ = Standing::Replaceable;
            return true;
        }
    } else {
        // `Parse` gives nothing for a missing, an unreadable and a damaged file alike, so a second
        // read has to tell which it was.
        const Status status = world_.storage().Read(Path(), XMLParser::kLargestFile).status;
        if (status == Status::Missing) Log::Warning("{} is missing", name_);
        // Both stay `NotLoaded`. `PrepareToSave` still lets a missing file be written, since
        // `Exists` is then false, but not one that is unreadable.
        if (status == Status::Missing || status == Status::Unreadable) return false;
        read(XMLParser(world_).SalvageXML(name_, kFolder).document_element());
    }
    Log::Warning("{} is damaged; whatever could be read of it is kept", name_);
    KeepAside();
    return false;
}

bool SaveFile::KeepAside() {
    const bool kept = world_.storage().KeepAside(Path());
    standing_ = kept ? Standing::Replaceable : Standing::DamagedAndInTheWay;
    return kept;
}

void SaveFile::Save(const std::function<void(pugi::xml_node root)>& fill) {
    const std::optional<pugi::xml_document> document = PrepareToSave();
    if (!document) return;
    fill(document->document_element());
    Write(XMLParser::ToText(*document));
}

void SaveFile::SaveElements(std::string elements) {
    const std::optional<pugi::xml_document> document = PrepareToSave();
    if (!document) return;
    // With a text in it the root has an end tag, in front of which the elements go.
    document->document_element().text() = "\n";
    const std::string frame = XMLParser::ToText(*document);
    const std::size_t endTag = frame.rfind("</");
    // The frame is split at the root's end tag, the last one in the text, and its two halves go
    // around the elements.
    elements.insert(0, frame, 0, endTag).append(frame, endTag);
    Write(std::move(elements));
}

void SaveFile::Write(std::string xml) {
    if (XMLParser(world_).SaveText(std::move(xml), Path(), Configure::instance->bIsEncryp)) {
        standing_ = Standing::Replaceable;
    }
}

std::optional<pugi::xml_document> SaveFile::PrepareToSave() {
    if (standing_ == Standing::HeldBack) return {};
    // The order matters: `KeepAside` acts on the disk, so it is reached only for a damaged file
    // that is still there. This gives a failed attempt another try at each save.
    const bool isFree = standing_ == Standing::Replaceable || !Exists() ||
                        (standing_ == Standing::DamagedAndInTheWay && KeepAside());
    if (!isFree) {
        Log::Error("Cannot write {}: it holds progress that has not been loaded", name_);
        return {};
    }

    // A name without a dot is used whole, since `rfind` then gives `npos`.
    const std::string path =
        fmt::format("{}/{}", Configure::strXML_PathToRead, name_.substr(0, name_.rfind('.')));
    auto blank = XMLParser(world_).ParseXML(path, ApplicationResource);
    if (!blank) Log::Error("Cannot write {}: its template {} is missing or damaged", name_, path);
    return blank;
}

std::string SaveFile::Path() const {
    return XMLParser(world_).PathOf(name_, kFolder);
}

}  // namespace sugarvane
