/*
 * Turns the XML of a Tiled map into a `TmxMap`. `ParseMap` reads the map's size first, then the
 * tilesets, then walks the layers, since layers are measured against the size and templates
 * against the tilesets. The helpers fill the `TmxMap` as they go and rely on its half-built state:
 * `ParseLayerBase` counts the layers already stored, and `NextFreeGid` looks at the tilesets
 * already known. Malformed input ends in `Require`, while parts that merely cannot be shown are
 * noted through `LeaveOut` and parsing goes on.
 */
#include "Engine/Formats/TmxMap.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

#include "Engine/Formats/Compression.h"
#include "Engine/Formats/Image.h"
#include "Engine/Formats/Xml.h"

namespace Engine {
namespace {

using Parsing::Require;

constexpr int kMaxMapSide = 2048;
/// Over all layers of a map.
constexpr size_t kMaxCells = 16 << 20;
constexpr float kMaxCoordinate = kMaxMapSide * Image::kMaxSide;
constexpr const char* kWhitespace = " \t\r\n";

/// An attribute within the given bounds. A missing one counts as `fallback`.
template <class Number>
Number Attribute(pugi::xml_node node, const char* name, Number low, Number high, Number fallback = 0) {
    const auto numbers = Parsing::ParseNumbers<Number>(node.attribute(name).value(), "");
    const Number value = numbers.empty() ? fallback : numbers.front();
    // The fallback passes through the same check, which is how an attribute becomes compulsory:
    // `firstgid` has a low bound of 1 and a fallback of 0, so a missing one is refused. A NaN
    // fails the comparisons and is refused too.
    Require(value >= low && value <= high, "the \"{}\" of a <{}> is missing or out of range", name, node.name());
    return value;
}

Point PointOf(pugi::xml_node node, const char* x, const char* y) {
    return {Attribute(node, x, -kMaxCoordinate, kMaxCoordinate), Attribute(node, y, -kMaxCoordinate, kMaxCoordinate)};
}

uint32_t GidOf(pugi::xml_node node) {
    return Attribute<uint32_t>(node, "gid", 0, UINT32_MAX);
}

TmxProperties PropertiesOf(pugi::xml_node owner) {
    TmxProperties properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        // A value of several lines is saved as the element's text.
        properties[property.attribute("name").value()] = property.attribute("value").as_string(property.child_value());
    }
    return properties;
}

TmxOrientation ParseOrientation(std::string_view name) {
    if (name == "hexagonal") return TmxOrientation::Hexagonal;
    if (name == "isometric") return TmxOrientation::Isometric;
    Require(name == "orthogonal", "the orientation \"{}\" is not supported", name);
    return TmxOrientation::Orthogonal;
}

/// Older editors leave the count out: then it is what the picture holds, by the size that the file states.
int TileCountOf(pugi::xml_node node, const TmxTileset& tileset) {
    const int stated = Attribute(node, "tilecount", 0, static_cast<int>(kTmxTileIdMask));
    if (stated > 0) return stated;
    // A row of n tiles takes 2 * margin + n * tile + (n - 1) * spacing pixels, solved here for n.
    // A picture 265 wide with margin 1, spacing 1 and tiles of 32 gives (265 - 2 + 1) / 33 = 8. A
    // margin wider than the picture would make this negative, hence the floor of 0.
    const auto fit = [&](float picture, float tile) {
        return std::max(0,
                        static_cast<int>((picture - 2 * tileset.margin + tileset.spacing) / (tile + tileset.spacing)));
    };
    const int columns =
        Attribute(node, "columns", 0, Image::kMaxSide, fit(tileset.imageSize.width, tileset.tileSize.width));
    return columns * fit(tileset.imageSize.height, tileset.tileSize.height);
}

void AddTileset(TmxMap& map, pugi::xml_node node, uint32_t firstGid, std::string_view path) {
    const pugi::xml_node image = node.child("image");
    const std::string_view source = image.attribute("source").value();
    Require(!source.empty(), "a tileset has no single image");
    map.tilesets.push_back({
        .name = node.attribute("name").value(),
        .firstGid = firstGid,
        .image = Parsing::PathBeside(path, source),
        .imageSize = {Attribute(image, "width", 0, Image::kMaxSide), Attribute(image, "height", 0, Image::kMaxSide)},
        .tileSize = {Attribute(node, "tilewidth", 1, Image::kMaxSide),
                     Attribute(node, "tileheight", 1, Image::kMaxSide)},
        .margin = Attribute(node, "margin", 0, Image::kMaxSide),
        .spacing = Attribute(node, "spacing", 0, Image::kMaxSide),
        .tileOffset = PointOf(node.child("tileoffset"), "x", "y"),
    });
    // Counted only after the push, since `TileCountOf` reads the sizes, margin and spacing stored
    // just above.
    map.tilesets.back().tileCount = TileCountOf(node, map.tilesets.back());
    for (const pugi::xml_node tile : node.children("tile")) {
        // Ids in the file count from 0 within the tileset: with a first gid of 257, tile 3 is
        // filed under 260.
        const uint32_t id = firstGid + Attribute<uint32_t>(tile, "id", 0, kTmxTileIdMask);
        if (tile.child("properties")) map.tileProperties[id] = PropertiesOf(tile);
        if (tile.child("animation"))
            LeaveOut(map.leftOut, fmt::format("the animations of the tileset \"{}\"", map.tilesets.back().name));
    }
}

// The first gid is read from the map's element even for an external tileset. Everything else then
// comes from the external file, whose picture is found relative to that file and not to the map.
void AddEmbeddedOrExternalTileset(TmxMap& map, pugi::xml_node node, std::string_view mapPath) {
    const auto firstGid = Attribute<uint32_t>(node, "firstgid", 1, kTmxTileIdMask);
    const pugi::xml_attribute source = node.attribute("source");
    if (!source) return AddTileset(map, node, firstGid, mapPath);

    const std::string path = Parsing::PathBeside(mapPath, source.value());
    Require(Files::Exists(path), "the tileset {} is missing", path);
    try {
        // A failed read becomes empty text, which pugixml refuses for having no root element.
        // `document` must outlive the call below, since nodes are only handles into it.
        const pugi::xml_document document = Parsing::ParseXml(Files::Read(path).value_or(""), "tileset");
        AddTileset(map, document.document_element(), firstGid, path);
    } catch (Parsing::Malformed& failure) {
        // Caught by reference, so `throw;` passes on the changed reason. Paths stack up: a
        // template's broken external tileset reports the template, the tileset and then the cause.
        failure.reason = path + ": " + failure.reason;
        throw;
    }
}

std::string DecodeBase64(std::string_view text) {
    // Base64 turns four characters into three bytes, so the text's length is always room enough;
    // the surplus is cut off below.
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    // Without an end pointer, libsodium fails when anything but the ignored whitespace is left
    // over, so trailing junk is refused.
    const int result = sodium_base642bin(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), kWhitespace, &size, nullptr, sodium_base64_VARIANT_ORIGINAL);
    Require(result == 0, "a layer's data is not base64");
    bytes.resize(size);
    return bytes;
}

std::vector<uint32_t> ParseBinaryGids(pugi::xml_node data, size_t count) {
    // Four bytes per cell: a layer of 100 by 100 must come to exactly 40000 bytes once decoded and
    // unpacked.
    const size_t size = count * sizeof(uint32_t);
    std::string bytes = DecodeBase64(data.child_value());
    if (const std::string_view compression = data.attribute("compression").value(); !compression.empty()) {
        if (compression == "zstd") {
            bytes = Parsing::Unzstd(bytes, size);
        } else {
            Require(compression == "zlib" || compression == "gzip", "the compression \"{}\" is not supported",
                    compression);
            bytes = Parsing::Inflate(bytes, size);
        }
    }
    // Has to come before the copy, which reads `size` bytes however many there are.
    Require(bytes.size() == size, "a layer has {} bytes instead of {}", bytes.size(), size);
    std::vector<uint32_t> gids(count);
    std::memcpy(gids.data(), bytes.data(), size);
    return gids;
}

std::vector<uint32_t> ParseGids(pugi::xml_node data, size_t count) {
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "base64") return ParseBinaryGids(data, count);

    std::vector<uint32_t> gids;
    if (encoding == "csv") {
        // Whitespace separates as well as commas, because the rows of a CSV layer end in line
        // breaks.
        gids = Parsing::ParseNumbers<uint32_t>(data.child_value(), std::string(",") + kWhitespace);
    } else {
        Require(encoding.empty(), "the encoding \"{}\" is not supported", encoding);
        for (const pugi::xml_node tile : data.children("tile")) gids.push_back(GidOf(tile));
    }
    Require(gids.size() == count, "a layer has {} tiles instead of {}", gids.size(), count);
    return gids;
}

/// The template objects of a map by path, with their tiles in the map's gids.
using Templates = std::map<std::string, TmxObject, std::less<>>;

/// `group` holds the offset, opacity and visibility of the groups around the layer.
TmxLayerBase ParseLayerBase(pugi::xml_node node, const TmxLayerBase& group, TmxMap& map) {
    const std::string name = node.attribute("name").value();
    if (node.attribute("parallaxx").as_float(1) != 1 || node.attribute("parallaxy").as_float(1) != 1) {
        LeaveOut(map.leftOut, fmt::format("the parallax of \"{}\"", name));
    }
    if (node.attribute("tintcolor")) LeaveOut(map.leftOut, fmt::format("the tint of \"{}\"", name));
    // Opacities multiply: a layer at 0.5 in a group at 0.5 comes to 0.25. Offsets add up, and a
    // hidden group hides what it holds. `stackIndex` is the number of layers stored so far, so the
    // base must be made before its layer is pushed; a group is not stored and takes no place.
    return {
        .name = name,
        .visible = group.visible && node.attribute("visible").as_bool(true),
        .opacity = group.opacity * Attribute(node, "opacity", 0.0f, 1.0f, 1.0f),
        .offset = group.offset + PointOf(node, "offsetx", "offsety"),
        .properties = PropertiesOf(node),
        .stackIndex = static_cast<int>(map.layers.size() + map.imageLayers.size() + map.objectGroups.size()),
    };
}

TmxLayer ParseLayer(pugi::xml_node node, const TmxLayerBase& group, TmxMap& map) {
    const size_t cells = static_cast<size_t>(map.width) * map.height;
    // Checked before the gids are read, so that it also bounds the memory. A layer of 2048 by 2048
    // has 4194304 cells: four of them meet the limit exactly and a fifth is refused.
    Require((map.layers.size() + 1) * cells <= kMaxCells, "the map has too many layers for its size");
    TmxLayer layer{ParseLayerBase(node, group, map), 0, 0, {}};
    // Older editors gave the offset in tiles, newer ones give it in pixels.
    const Point tiles = PointOf(node, "x", "y");
    layer.offset += Point(tiles.x * map.tileWidth, tiles.y * map.tileHeight);
    // Both bounds and the fallback are the map's own width, so a layer may leave its size out but
    // not differ in it.
    layer.width = Attribute(node, "width", map.width, map.width, map.width);
    layer.height = Attribute(node, "height", map.height, map.height, map.height);
    layer.gids = ParseGids(node.child("data"), cells);
    return layer;
}

TmxImageLayer ParseImageLayer(pugi::xml_node node, const TmxLayerBase& group, TmxMap& map, std::string_view path) {
    TmxImageLayer layer{ParseLayerBase(node, group, map), {}};
    if (node.attribute("repeatx").as_bool() || node.attribute("repeaty").as_bool()) {
        LeaveOut(map.leftOut, fmt::format("the repetition of \"{}\"", layer.name));
    }
    // The editor saves an image layer before it has a picture.
    const std::string_view source = node.child("image").attribute("source").value();
    if (!source.empty()) layer.image = Parsing::PathBeside(path, source);
    return layer;
}

/// What the element states replaces what its template states.
TmxObject ParseObject(pugi::xml_node node, TmxObject object) {
    // `object` arrives as a copy of the template's or as a default one, and its present values
    // serve as the fallbacks below.
    if (const pugi::xml_attribute name = node.attribute("name")) object.name = name.value();
    if (const pugi::xml_attribute type = node.attribute("type") ? node.attribute("type") : node.attribute("class")) {
        object.type = type.value();
    }
    const Size size = object.rect.size;
    // Only the size is inherited: a coordinate that the element leaves out is 0, whatever the
    // template says.
    object.rect = {PointOf(node, "x", "y"),
                   {Attribute(node, "width", -kMaxCoordinate, kMaxCoordinate, size.width),
                    Attribute(node, "height", -kMaxCoordinate, kMaxCoordinate, size.height)}};
    object.gid = Attribute<uint32_t>(node, "gid", 0, UINT32_MAX, object.gid);
    object.rotation = Attribute(node, "rotation", -kMaxCoordinate, kMaxCoordinate, object.rotation);
    object.visible = node.attribute("visible").as_bool(object.visible);
    for (auto& [name, value] : PropertiesOf(node)) object.properties.insert_or_assign(name, std::move(value));
    return object;
}

// Gives one past the highest id in use: first gids 1 and 257 with 256 and 64 tiles give 321.
// Without tilesets it gives 1, as 0 means no tile. A tileset of unknown count is refused, because
// its ids could overlap the new ones.
uint32_t NextFreeGid(const TmxMap& map) {
    uint32_t next = 1;
    for (const TmxTileset& tileset : map.tilesets) {
        Require(tileset.tileCount > 0, "the tileset \"{}\" states neither its tile count nor the size of its picture",
                tileset.name);
        next = std::max(next, tileset.firstGid + static_cast<uint32_t>(tileset.tileCount));
    }
    Require(next <= kTmxTileIdMask, "the tilesets hold too many tiles");
    return next;
}

/// A template names its tile by a tileset of its own, which joins the map's unless the map has its picture.
uint32_t GidInMap(TmxMap& map, pugi::xml_node node, uint32_t gid, std::string_view templatePath) {
    TmxMap own;
    AddEmbeddedOrExternalTileset(own, node, templatePath);
    TmxTileset tileset = own.tilesets.front();
    Require((gid & kTmxTileIdMask) >= tileset.firstGid, "a template's tile is not in its tileset");
    const uint32_t index = (gid & kTmxTileIdMask) - tileset.firstGid;
    // Paths are compared as text. On a match the map's tile properties stand and the template's
    // are dropped.
    auto same = std::ranges::find(map.tilesets, tileset.image, &TmxTileset::image);
    if (same == map.tilesets.end()) {
        // The new first gid lies above the ids in use, so appending keeps `tilesets` in the
        // ascending order that `TilesetOf` searches by.
        const uint32_t firstGid = NextFreeGid(map);
        for (const auto& [id, properties] : own.tileProperties) {
            map.tileProperties[id - tileset.firstGid + firstGid] = properties;
        }
        for (std::string& what : own.leftOut) LeaveOut(map.leftOut, std::move(what));
        tileset.firstGid = firstGid;
        map.tilesets.push_back(std::move(tileset));
        same = std::prev(map.tilesets.end());
    }
    // Keeps the sum below out of the flip bits. If the template's tileset starts at 1 and the
    // map's at 257, gid 5 has index 4 and becomes 261, with its flips put back.
    Require(index <= kTmxTileIdMask - same->firstGid, "a template's tile is not in its tileset");
    return (gid & ~kTmxTileIdMask) | (same->firstGid + index);
}

// A template is read and renumbered once per map. The reference stays valid while others are
// added, because std::map does not move its elements. One that fails leaves no entry.
const TmxObject& TemplateAt(TmxMap& map, Templates& templates, const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) return known->second;
    Require(Files::Exists(path), "the template {} is missing", path);
    try {
        const pugi::xml_document document = Parsing::ParseXml(Files::Read(path).value_or(""), "template");
        const pugi::xml_node root = document.document_element();
        TmxObject object = ParseObject(root.child("object"), {});
        if (object.gid != 0) {
            Require(root.child("tileset"), "a template's tile has no tileset");
            object.gid = GidInMap(map, root.child("tileset"), object.gid, path);
        }
        return templates[path] = std::move(object);
    } catch (Parsing::Malformed& failure) {
        failure.reason = path + ": " + failure.reason;
        throw;
    }
}

TmxObjectGroup ParseObjectGroup(pugi::xml_node node, const TmxLayerBase& group, TmxMap& map, Templates& templates,
                                std::string_view path) {
    TmxObjectGroup objects{ParseLayerBase(node, group, map), {}};
    for (const pugi::xml_node object : node.children("object")) {
        const pugi::xml_attribute source = object.attribute("template");
        // A copy either way, so what this object changes does not reach the stored template.
        TmxObject base = source ? TemplateAt(map, templates, Parsing::PathBeside(path, source.value())) : TmxObject{};
        objects.objects.push_back(ParseObject(object, std::move(base)));
        if (object.child("text")) LeaveOut(map.leftOut, fmt::format("the texts of \"{}\"", objects.name));
    }
    return objects;
}

// Bounds the recursion of `ParseLayers`: 32 nested groups pass and a 33rd is refused.
constexpr int kMaxGroupDepth = 32;

/// Flattens the groups into layers of the three kinds.
void ParseLayers(TmxMap& map, pugi::xml_node parent, const TmxLayerBase& group, Templates& templates,
                 std::string_view path, int depth = 0) {
    // Elements of other names are passed over. Each layer is stored before the next is parsed, so
    // a tile layer, an object group and another tile layer get the stack indices 0, 1 and 2.
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view kind = node.name();
        if (kind == "layer") {
            map.layers.push_back(ParseLayer(node, group, map));
        } else if (kind == "imagelayer") {
            map.imageLayers.push_back(ParseImageLayer(node, group, map, path));
        } else if (kind == "objectgroup") {
            map.objectGroups.push_back(ParseObjectGroup(node, group, map, templates, path));
        } else if (kind == "group") {
            Require(depth < kMaxGroupDepth, "groups of layers are nested too deeply");
            const TmxLayerBase inner = ParseLayerBase(node, group, map);
            // Only layers give themselves a part in the game, so a group's own properties do nothing.
            if (!inner.properties.empty())
                LeaveOut(map.leftOut, fmt::format("the properties of the group \"{}\"", inner.name));
            ParseLayers(map, node, inner, templates, path, depth + 1);
        }
    }
}

TmxMap ParseMap(std::string_view path, std::string_view file) {
    const pugi::xml_document document = Parsing::ParseXml(file, "map");
    const pugi::xml_node root = document.document_element();
    // An infinite map saves its tiles in chunks, which `ParseGids` does not read.
    Require(!root.attribute("infinite").as_bool(), "infinite maps are not supported");

    TmxMap map;
    map.width = Attribute(root, "width", 1, kMaxMapSide);
    map.height = Attribute(root, "height", 1, kMaxMapSide);
    map.tileWidth = Attribute(root, "tilewidth", 1, Image::kMaxSide);
    map.tileHeight = Attribute(root, "tileheight", 1, Image::kMaxSide);
    map.orientation = ParseOrientation(root.attribute("orientation").as_string("orthogonal"));
    map.properties = PropertiesOf(root);
    for (const pugi::xml_node node : root.children("tileset")) AddEmbeddedOrExternalTileset(map, node, path);
    std::ranges::sort(map.tilesets, {}, &TmxTileset::firstGid);
    Templates templates;
    ParseLayers(map, root, {}, templates, path);
    return map;
}

}  // namespace

// The gid must belong to this tileset, since a lower one would wrap the unsigned index. With
// margin 1, spacing 1, tiles of 32 and a picture 265 wide there are 8 columns, so index 10 is
// column 2 of row 1, at x = 1 + 2 * 33 = 67 and y = 1 + 33 = 34.
Rect TmxTileset::RectOf(uint32_t gid) const {
    const uint32_t index = (gid & kTmxTileIdMask) - firstGid;
    const Size step{tileSize.width + spacing, tileSize.height + spacing};
    // At least one column, because a picture of unknown size could otherwise lead to a remainder
    // by zero.
    const auto columns = static_cast<uint32_t>(std::max(1.0f, (imageSize.width - 2 * margin + spacing) / step.width));
    return {{margin + index % columns * step.width, margin + index / columns * step.height}, tileSize};
}

const TmxTileset* TmxMap::TilesetOf(uint32_t gid) const {
    // Finds the first tileset that starts above the id and steps back one. With first gids 1 and
    // 257, id 256 gives the first tileset and 257 the second, while 0 has nothing before it and
    // gives null. An id past the last tile still gives the last tileset.
    const auto after = std::ranges::upper_bound(tilesets, gid & kTmxTileIdMask, {}, &TmxTileset::firstGid);
    return after == tilesets.begin() ? nullptr : &*std::prev(after);
}

void LeaveOut(std::vector<std::string>& leftOut, std::string what) {
    if (std::ranges::find(leftOut, what) == leftOut.end()) leftOut.push_back(std::move(what));
}

std::optional<TmxMap> LoadTmxMap(std::string_view path) {
    return Parsing::LoadFile(path, [path](std::string_view file) { return ParseMap(path, file); });
}

}  // namespace Engine
