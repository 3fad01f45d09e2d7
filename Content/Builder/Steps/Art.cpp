/*
 * Renders the SVG files under `Art` to pictures, one for a plain file and one for each member of a
 * family. DrawArt first gathers a self-contained document for each picture, with the shared
 * definitions written into it, then makes sure that no two pictures have the same destination, and
 * only then renders them in parallel.
 */
#include <pugixml.hpp>

#include <set>
#include <sstream>

#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Parallel.h"
#include "Content/Builder/Tools/Pictures.h"
#include "Engine/Base/Log.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

/// The definitions and style sheets in a file of this name serve every drawing in its folder and below.
constexpr std::string_view kSharedFile = "_shared.svg";

struct Drawing {
    fs::path source;
    fs::path picture;  ///< Relative to the content folder.
    std::string document;
};

// A failed load is reported, but the document is returned all the same, so callers must cope with
// a missing root.
pugi::xml_document Load(const fs::path& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        Engine::LogError("{}: {} at byte {}", file.string(), result.description(), result.offset);
    }
    return document;
}

std::string ChildrenAsText(pugi::xml_node parent, bool withPictures = true) {
    std::ostringstream text;
    for (pugi::xml_node child : parent) {
        if (withPictures || std::string_view(child.name()) != "svg") child.print(text, "", pugi::format_raw);
    }
    return text.str();
}

std::string SharedDefinitions(const fs::path& art, const fs::path& folder) {
    // Climbs to `art` and adds the outermost definitions first, so that a nearer style sheet comes
    // later and wins between equal rules. `folder` must be `art` or lie below it, or the climb has
    // no end.
    std::string definitions = folder == art ? "" : SharedDefinitions(art, folder.parent_path());
    if (fs::exists(folder / kSharedFile)) definitions += ChildrenAsText(Load(folder / kSharedFile).child("svg"));
    return definitions;
}

/// A member of a family takes the attributes that it lacks, such as its size, from the family.
std::string StandaloneDocument(pugi::xml_node picture, std::string_view definitions) {
    std::string attributes;
    // The picture goes first, and then its family fills the gaps: a member with width 64 in a
    // family of 32 by 32 becomes 64 by 32.
    for (pugi::xml_node owner : {picture, picture.parent()}) {
        for (pugi::xml_attribute attribute : owner.attributes()) {
            if (owner != picture && picture.attribute(attribute.name())) continue;
            attributes += fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
        }
    }
    return fmt::format("<svg{}><defs>{}</defs>{}</svg>", attributes, definitions, ChildrenAsText(picture));
}

void AddDrawings(const fs::path& art, const fs::path& file, std::vector<Drawing>& drawings) {
    const pugi::xml_document document = Load(file);
    const pugi::xml_node root = document.child("svg");
    if (!root) return Engine::LogError("{}: not an SVG drawing", file.string());

    std::string definitions = SharedDefinitions(art, file.parent_path());
    const auto add = [&](pugi::xml_node picture, fs::path name) {
        // The ending is appended, not replaced, so that a name with a dot in it stays whole.
        if (name.extension() != ".jpg") name += ".png";
        drawings.push_back(
            {file, file.lexically_relative(art).replace_filename(name), StandaloneDocument(picture, definitions)});
    };
    // An id on the first nested svg is what marks a family; without one, the whole file is a
    // single picture named after it.
    if (!root.child("svg").attribute("id")) return add(root, file.stem());

    // What the family holds besides its members serves them all. `add` captures `definitions` by
    // reference and so sees this addition.
    definitions += ChildrenAsText(root, /*withPictures=*/false);
    for (pugi::xml_node member : root.children("svg")) add(member, member.attribute("id").value());
}

fs::path Destination(const Folders& folders, const fs::path& picture) {
    // Frames for the common atlas lose their subfolders here, so "common/a/x.png" and
    // "common/b/x.png" collide.
    return *picture.begin() == "common" ? folders.work / "common" / picture.filename() : folders.output / picture;
}

}  // namespace

void DrawArt(const Folders& folders) {
    const fs::path art = folders.source / "Art";
    std::vector<Drawing> drawings;
    for (const fs::path& file : ListFiles(art, ".svg")) {
        if (file.filename() != kSharedFile) AddDrawings(art, file, drawings);
    }

    // Compares destinations, not names, to catch such collisions, and does so before the threads
    // start, since two of them could otherwise write one file at once.
    std::set<fs::path> taken;
    for (const Drawing& drawing : drawings) {
        if (taken.insert(Destination(folders, drawing.picture)).second) continue;
        return Engine::LogError("{}: {} is drawn twice", drawing.source.string(), drawing.picture.string());
    }

    ParallelForEach(drawings, [&](const Drawing& drawing) {
        const std::string name = fmt::format("{} ({})", drawing.source.string(), drawing.picture.filename().string());
        SavePicture(RenderSvg(drawing.document, name), Destination(folders, drawing.picture));
    });
}

}  // namespace Builder
