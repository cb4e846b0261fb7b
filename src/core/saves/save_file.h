#pragma once

#include <functional>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace sugarvane {

class World;

/// One file of the save folder, and the rule that keeps it safe: a file is replaced only when
/// this run has loaded it, has written it, or has kept its damaged bytes aside.
class SaveFile {
public:
    /// The file's template has its name, less the ".xml", in the resource folder of templates.
    SaveFile(World& world, std::string name) : world_(world), name_(std::move(name)) {}

    /// False only when it is certain that there is no such file.
    bool Exists() const;

    /// Lifts the rule, for a file that holds nothing worth keeping.
    void AllowOverwriting() { standing_ = Standing::Replaceable; }

    /// Keeps this run from writing the file at all, for when what it would hold is not known.
    void HoldBack() { standing_ = Standing::HeldBack; }

    /// After `Load`: the file is there, but could not be opened, so it is left alone.
    bool WasLeftAlone() const { return standing_ == Standing::NotLoaded && Exists(); }

    /// Nothing when it is missing or damaged.
    std::optional<pugi::xml_document> Parse() const;

    /// Takes what it can from the elements under the root, and says whether all was as expected.
    using Reader = std::function<bool(pugi::xml_node root)>;

    /// Has the file read, once. Of a damaged one the reader gets the elements that are left, and
    /// the file is then kept aside under another name. One that cannot be opened is left alone
    /// for the whole run. True when the file was there and sound.
    bool Load(const Reader& read);

    /// Has the template filled, and replaces the file with it. A failure is logged, and leaves
    /// the file as it was.
    void Save(const std::function<void(pugi::xml_node root)>& fill);

    /// The same for thousands of elements, which are given as their XML text: a tree of them
    /// would take several times as long to build as the file takes to write.
    void SaveElements(std::string elements);

private:
    enum class Standing { NotLoaded, DamagedAndInTheWay, Replaceable, HeldBack };

    /// The template, or nothing when the file must not or cannot be written.
    std::optional<pugi::xml_document> PrepareToSave();

    void Write(std::string xml);
    bool KeepAside();
    std::string Path() const;

    World& world_;
    std::string name_;
    Standing standing_ = Standing::NotLoaded;
};

}  // namespace sugarvane
