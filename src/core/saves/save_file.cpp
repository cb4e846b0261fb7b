#include "core/saves/save_file.h"

#include "core/saves/xml_parser.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/ports/storage.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using enum XMLParser::FileLocation;

constexpr const char* kFolder = Configure::strXML_PathToSave;

}  // namespace

bool SaveFile::Exists() const {
    // A folder that cannot be looked into just now may well hold the player's progress.
    return world_.storage().Read(Path(), /*limit=*/0).status != FileContents::Status::Missing;
}

std::optional<pugi::xml_document> SaveFile::Parse() const {
    return XMLParser(world_).ParseXML(name_, PersistantResource, Configure::instance->bIsEncryp,
                                      kFolder);
}

bool SaveFile::Load(const Reader& read) {
    if (!Exists()) {
        Log::Warning("{} is missing; the rest of the progress is kept", name_);
        return false;
    }
    if (const std::optional<pugi::xml_document> document = Parse()) {
        if (read(document->document_element())) return true;
    } else {
        read(XMLParser(world_).SalvageXML(name_, kFolder).document_element());
    }
    Log::Warning("{} is damaged; whatever could be read of it is kept", name_);
    damagedFileInTheWay_ = !world_.storage().KeepAside(Path());
    return false;
}

void SaveFile::Save(const std::function<void(pugi::xml_node root)>& fill) {
    const std::optional<pugi::xml_document> document = PrepareToSave();
    if (!document) return;
    fill(document->document_element());
    XMLParser(world_).SaveXMLToPath(*document, name_, kFolder, Configure::instance->bIsEncryp);
}

void SaveFile::SaveElements(std::string elements) {
    const std::optional<pugi::xml_document> document = PrepareToSave();
    if (!document) return;
    // With a text in it the root has an end tag, in front of which the elements go.
    document->document_element().text() = "\n";
    const std::string frame = XMLParser::ToText(*document);
    const std::size_t endTag = frame.rfind("</");
    elements.insert(0, frame, 0, endTag).append(frame, endTag);
    XMLParser(world_).SaveText(std::move(elements), Path(), Configure::instance->bIsEncryp);
}

std::optional<pugi::xml_document> SaveFile::PrepareToSave() {
    if (damagedFileInTheWay_ && Exists() && !world_.storage().KeepAside(Path())) {
        Log::Error("Cannot write {}: the damaged file would be lost", name_);
        return {};
    }
    damagedFileInTheWay_ = false;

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
