/*
 * Translates between sprite sheets and the XML property lists that store them. Reading looks
 * entries up by key, turns each key under "frames" into a Frame and sorts the result by name.
 * ValueOf gives an empty node for a missing key, and pugixml lets that node be read like any
 * other, so a gap surfaces as an empty string or 0 in the code that follows. Writing builds the
 * same structure that reading expects.
 */
#include "Engine/Formats/SpriteSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Engine/Formats/Image.h"
#include "Engine/Formats/Xml.h"

namespace Engine {
namespace {

using Parsing::Require;

constexpr int kUprightFormat = 1;
constexpr int kRotatingFormat = 2;

/// A property list's dictionary is a run of <key> elements, each followed by its value.
pugi::xml_node ValueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (key.child_value() == name) return key.next_sibling();
    }
    return {};
}

// Nodes are handles into the document, so adding through a copy changes the tree itself. The key
// has to go in directly before its value, because ValueOf pairs them by position.
pugi::xml_node AddValue(pugi::xml_node dictionary, const std::string& name, const char* type) {
    dictionary.append_child("key").text() = name.c_str();
    return dictionary.append_child(type);
}

void AddString(pugi::xml_node dictionary, const std::string& name, const std::string& value) {
    AddValue(dictionary, name, "string").text() = value.c_str();
}

/// Reads a string such as "{{0,0},{32,48}}".
std::vector<float> Coordinates(pugi::xml_node frame, std::string_view name, size_t count) {
    // Braces count as separators, so "{{0,0},{32,48}}" gives 0, 0, 32 and 48. A missing key gives
    // no numbers and fails the count.
    auto numbers = Parsing::ParseNumbers<float>(ValueOf(frame, name).child_value(), "{}, ");
    const bool inRange = std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= Image::kMaxSide; });
    Require(numbers.size() == count && inRange, "a frame has no valid \"{}\"", name);
    return numbers;
}

SpriteSheet::Frame ParseFrame(pugi::xml_node key, int format) {
    const pugi::xml_node frame = key.next_sibling();
    const auto rect = Coordinates(frame, "frame", 4);
    const auto offset = Coordinates(frame, "offset", 2);
    const auto source = Coordinates(frame, "sourceSize", 2);
    Require(std::ranges::min(rect) >= 0 && std::ranges::min(source) >= 0, "a frame has a negative place or size");
    // The value is an empty element, so its name is compared and not its text. In the upright
    // format the entry is ignored.
    const bool rotated = format == kRotatingFormat && ValueOf(frame, "rotated").name() == std::string_view("true");
    return {key.child_value(),
            {rect[0], rect[1], rect[2], rect[3]},
            {offset[0], offset[1]},
            {source[0], source[1]},
            rotated};
}

SpriteSheet ParseSheet(std::string_view path, std::string_view file) {
    const pugi::xml_document document = Parsing::ParseXml(file, "plist");
    const pugi::xml_node root = document.document_element().child("dict");
    const pugi::xml_node metadata = ValueOf(root, "metadata");
    const pugi::xml_node frames = ValueOf(root, "frames");
    const int format = ValueOf(metadata, "format").text().as_int();
    Require(frames, "there is no \"frames\" entry");
    // A missing format reads as 0 and is refused here.
    Require(format == kUprightFormat || format == kRotatingFormat, "sprite sheet format {} is not supported", format);

    SpriteSheet sheet;
    const std::string_view texture = ValueOf(metadata, "textureFileName").child_value();
    // Without a texture name, "ui/a.plist" falls back to "ui/a.png".
    sheet.textureFile = texture.empty() ? std::filesystem::path(path).replace_extension(".png").string()
                                        : Parsing::PathBeside(path, texture);
    for (const pugi::xml_node key : frames.children("key")) sheet.frames.push_back(ParseFrame(key, format));
    // Frames with equal names are all kept, side by side.
    std::ranges::sort(sheet.frames, {}, &SpriteSheet::Frame::name);
    return sheet;
}

std::string Pair(float first, float second) {
    // Doubled braces print one, so 32 and 48 become "{32,48}".
    return fmt::format("{{{},{}}}", first, second);
}

}  // namespace

std::optional<SpriteSheet> LoadSpriteSheet(std::string_view path) {
    return Parsing::LoadFile(path, [path](std::string_view file) { return ParseSheet(path, file); });
}

std::string EncodeSpriteSheet(const SpriteSheet& sheet) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");

    const pugi::xml_node frames = AddValue(root, "frames", "dict");
    // The names bind to Frame's members in the order they are declared, so a change there has to
    // be followed here.
    for (const auto& [name, rect, offset, sourceSize, rotated] : sheet.frames) {
        const pugi::xml_node frame = AddValue(frames, name, "dict");
        AddString(frame, "frame",
                  "{" + Pair(rect.MinX(), rect.MinY()) + "," + Pair(rect.size.width, rect.size.height) + "}");
        AddString(frame, "offset", Pair(offset.x, offset.y));
        AddValue(frame, "rotated", rotated ? "true" : "false");
        AddString(frame, "sourceSize", Pair(sourceSize.width, sourceSize.height));
    }
    const pugi::xml_node metadata = AddValue(root, "metadata", "dict");
    // The reader heeds "rotated" only in this format, so it is written even if no frame is turned.
    AddValue(metadata, "format", "integer").text() = kRotatingFormat;
    AddString(metadata, "textureFileName", sheet.textureFile);

    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

}  // namespace Engine
