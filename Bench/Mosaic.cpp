/*
 * Builds a large map by repeating the meadow. The constructor mirrors the content folder as
 * directories and symbolic links, loads the original map, resizes it, tiles its layers and thins
 * out its spawns. Last, it saves the changed map in place of its link, so the original content is
 * read but not written.
 */
#include "Bench/Mosaic.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tests/Support/Player.h"

namespace Bench {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMapFile = "scene/meadow/meadow.tmx";

std::vector<std::string> SplitCsv(const char* text) {
    std::vector<std::string> cells;
    std::stringstream stream(text);
    for (std::string cell; std::getline(stream, cell, ',');) {
        // A line break between rows ends up at the front of the next cell; a cell of nothing but
        // blanks becomes empty.
        cell.erase(0, cell.find_first_not_of(" \n\r\t"));
        cells.push_back(cell);
    }
    return cells;
}

void Tile(pugi::xml_node layer, int columns, int rows, int size) {
    const std::vector<std::string> cells = SplitCsv(layer.child("data").child_value());
    if (cells.size() != static_cast<std::size_t>(columns * rows)) throw std::runtime_error("a layer of the wrong size");
    std::string csv;
    for (int row = 0; row < size; ++row) {
        // Wraps around in both directions: with 3 columns and 2 rows, row 3 and col 4 read cell 1
        // * 3 + 1 = 4.
        for (int col = 0; col < size; ++col) csv += cells[row % rows * columns + col % columns] + ',';
        csv.back() = '\n';
    }
    csv.pop_back();
    layer.attribute("width").set_value(size);
    layer.attribute("height").set_value(size);
    layer.child("data").text().set(csv.c_str());
}

}  // namespace

MosaicContent::MosaicContent(int size) {
    const fs::path original = fs::absolute(Player::DefaultSettings().contentDir);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
        const fs::path copy = Path() / entry.path().lexically_relative(original);
        if (entry.is_directory())
            fs::create_directories(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
    pugi::xml_document document;
    if (!document.load_file((original / kMapFile).c_str())) throw std::runtime_error("cannot read the meadow");

    pugi::xml_node map = document.child("map");
    const int columns = map.attribute("width").as_int(), rows = map.attribute("height").as_int();
    const int tile = map.attribute("tilewidth").as_int();
    map.attribute("width").set_value(size);
    map.attribute("height").set_value(size);
    for (pugi::xml_node layer : map.children("layer")) Tile(layer, columns, rows, size);

    pugi::xml_node spawns = map.find_child_by_attribute("objectgroup", "name", "spawns");
    for (pugi::xml_node object = spawns.first_child(); object;) {
        // Taken before the removal, after which the object has no sibling to ask for.
        const pugi::xml_node next = object.next_sibling();
        if (std::string_view(object.attribute("type").value()) != "start") spawns.remove_child(object);
        object = next;
    }
    pugi::xml_node start = spawns.child("object");
    // Moves by whole copies, so the start keeps its place within the meadow: size 400 and 60
    // columns give 200 / 60 = 3 copies, or 180 tiles.
    start.attribute("x").set_value(start.attribute("x").as_int() + size / 2 / columns * columns * tile);
    start.attribute("y").set_value(start.attribute("y").as_int() + size / 2 / rows * rows * tile);

    // The link has to go first, since saving through it would overwrite the original map.
    fs::remove(Path() / kMapFile);
    if (!document.save_file((Path() / kMapFile).c_str())) throw std::runtime_error("cannot write the mosaic");
}

}  // namespace Bench
