/*
 * Paints the item pictures and saves them as PNG files under UI/item in the output folder.
 * DrawItemIcons walks fixed tables and the list from Wares(), and hands IconFolder a drawing
 * callback for an entry, which it renders and saves. File names are built from the table names,
 * mostly with a tier, race or grade number, so renaming an entry renames its file. Books also read
 * skill icons from UI/skill in that same folder, so those have to exist beforehand.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Content/Builder/Figures/Wardrobe.h"
#include "Content/Builder/Items/Drawings.h"
#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Pictures.h"

namespace Builder {
namespace {

using namespace Items;

constexpr int kIconSize = 48;
constexpr double kOutline = 1.05;

/// By rarity, from 1.
constexpr Material kMaterials[] = {{0xa8acb4, 0x9c6c40, 0xc8a878, 0xd8c8a8},
                                   {0xb8d0b0, 0x4a9a44, 0xd8a858, 0x70e060},
                                   {0xd0e4fa, 0x4068c8, 0xf0f4fc, 0x50c8ff},
                                   {0x9080b8, 0x7c3ca8, 0xe0c0f0, 0xf060e0},
                                   {0xf8cc58, 0xd04430, 0xfff0b8, 0xff7828}};
// Compared with a tier counted from 1, so the last two of the five materials glow.
constexpr int kFirstGlowingTier = 4;

struct Piece {
    const char* name;
    void (*draw)(Pen&, const Material&);
};

// 17 pieces in 5 materials give 85 icons, sword_1 to forge_stone_5. The lambdas fit Armament,
// which takes a weapon, to the signature the other drawing functions have; they capture nothing,
// so they convert to plain function pointers.
constexpr Piece kPieces[] = {
    {"sword",
     [](Pen& pen, const Material& made) {
         Armament(pen, {Arm::Sword, made.metal, made.cloth});
     }},
    {"greatsword",
     [](Pen& pen, const Material& made) {
         Armament(pen, {Arm::Greatsword, made.metal, made.cloth});
     }},
    {"staff",
     [](Pen& pen, const Material& made) {
         Armament(pen, {Arm::Staff, made.jewel});
     }},
    {"bow",
     [](Pen& pen, const Material& made) {
         Armament(pen, {Arm::Bow, Lighter(made.cloth, 0.2), made.trim});
     }},
    {"plate", Plate},
    {"robe", Robe},
    {"jerkin", Jerkin},
    {"helm", Helm},
    {"cloak", Cloak},
    {"gloves", Gloves},
    {"boots", Boots},
    {"belt", Belt},
    {"necklace", Necklace},
    {"ring", Ring},
    {"bracelet", Bracelet},
    {"charm", Charm},
    {"forge_stone", ForgeStone},
};

constexpr std::pair<const char*, Rgb> kGems[] = {{"ruby", 0xe8304c},   {"onyx", 0x6c7088},       {"amethyst", 0xa858e8},
                                                 {"garnet", 0xe86830}, {"sapphire", 0x3868f0},   {"topaz", 0xf8c830},
                                                 {"pearl", 0xf0d8e4},  {"aquamarine", 0x48d8e0}, {"emerald", 0x30c060}};
// Potion and Gem look up their shapes in three-entry arrays by grade - 1, so a fourth grade needs
// new shapes there first.
constexpr int kGradeCount = 3;

struct Shelf {
    Rgb cover;
    // A name serves twice, to find the skill's icon and to name the book. A row needs four, since
    // a shorter one would leave null pointers in the array.
    std::array<const char*, 4> skillIcons;
};

constexpr Shelf kShelves[] = {{0xb83a36, {"heavy_blow", "whirlwind", "iron_will", "earthsplitter"}},
                              {0x3c62c4, {"fireball", "frost_nova", "inner_flame", "mending_light"}},
                              {0x3c8a40, {"twin_shot", "arrow_rain", "hawk_eye", "gale_arrow"}}};

constexpr std::pair<int, const char*> kOutfits[] = {
    {11, "black_iron_armour"}, {12, "gilded_plate"}, {21, "crimson_robe"},  {22, "snow_robe"},
    {31, "night_tunic"},       {32, "autumn_tunic"}, {41, "festival_robe"}, {42, "blossom_dress"}};
constexpr std::pair<int, const char*> kWeapons[] = {{11, "glacier_blade"}, {12, "flame_sword"}, {21, "moon_staff"},
                                                    {22, "lantern_staff"}, {31, "swan_bow"},    {32, "jade_bow"}};

// The id has to be among the looks, because the element found is dereferenced directly. Returns a
// copy, so the part outlives a temporary vector.
template <class Part>
Part PartOf(const std::vector<Look<Part>>& looks, int id) {
    return std::ranges::find(looks, id, &Look<Part>::id)->part;
}

class IconFolder {
public:
    explicit IconFolder(std::filesystem::path content) : m_Content(std::move(content)) {}

    void Save(std::string_view name, const Canvas& icon) const {
        SavePicture(icon, m_Content / fmt::format("UI/item/{}.png", name));
    }
    void Draw(std::string_view name, const std::function<void(Pen&)>& draw) const {
        Save(name, DrawCentered(kIconSize, kIconSize, draw, kOutline));
    }
    Canvas SkillIcon(std::string_view name) const { return LoadPng(m_Content / fmt::format("UI/skill/{}.png", name)); }

private:
    std::filesystem::path m_Content;
};

void DrawEquipment(const IconFolder& folder) {
    int tier = 0;
    for (const Material& material : kMaterials) {
        // Raises tier before comparing, so the first row is tier 1 and the file name below uses
        // the new number. The fourth row gives 4 >= 4 and glows.
        const bool glows = ++tier >= kFirstGlowingTier;
        for (const Piece& piece : kPieces) {
            folder.Draw(fmt::format("{}_{}", piece.name, tier), [&](Pen& pen) {
                // The light goes beneath the piece and the glint on top, so the order of these
                // three lines matters.
                if (glows) pen.Glow({}, 24, material.jewel, 0.55);
                piece.draw(pen, material);
                if (glows) Glint(pen, {-16, -16}, 5);
            });
        }
    }
}

void DrawFashion(const IconFolder& folder) {
    for (const auto& [look, name] : kOutfits) {
        const Outfit outfit = PartOf(OutfitLooks(), look);
        // Cuts other than Armour and Robe end up as Jerkin.
        const auto draw = outfit.cut == Cut::Armour ? Plate : outfit.cut == Cut::Robe ? Robe : Jerkin;
        folder.Draw(name, [&](Pen& pen) { draw(pen, {outfit.second, outfit.cloth, outfit.trim, outfit.trim}); });
    }
    for (const auto& [look, name] : kWeapons) {
        const Weapon weapon = PartOf(WeaponLooks(), look);
        folder.Draw(name, [&](Pen& pen) { Armament(pen, weapon); });
    }
    for (size_t race = 0; race < Races().size(); ++race) {
        folder.Draw(fmt::format("straw_hat_{}", race), [&](Pen& pen) { StrawHat(pen, Races()[race].theme); });
        folder.Draw(fmt::format("crown_{}", race), [&](Pen& pen) { Crown(pen, Races()[race].theme); });
    }
    folder.Draw("golden_cape", [](Pen& pen) { Cloak(pen, {kGold, kGold, 0xb83a36, 0xe8405a}); });
}

void DrawBooks(const IconFolder& folder, int grade) {
    constexpr double kEmblemScale = 0.5;
    for (const Shelf& shelf : kShelves) {
        for (const char* skill : shelf.skillIcons) {
            Canvas icon(kIconSize, kIconSize);
            const Point center{kIconSize / 2, kIconSize / 2};
            icon.Draw(DrawCentered(
                          kIconSize, kIconSize, [&](Pen& pen) { Book(pen, shelf.cover, grade); }, kOutline),
                      {});
            // Moves the origin to the emblem and halves what follows, so it has to come after the
            // cover is drawn. With the center at (24, 24), a 48 pixel icon placed at (-24, -24)
            // shrinks to 24 pixels and sits centred on the emblem.
            icon.Translate(center + kBookEmblem).Scale(kEmblemScale, kEmblemScale);
            icon.Draw(folder.SkillIcon(skill), Point{} - center);
            folder.Save(fmt::format("book_{}_{}", skill, grade), icon);
        }
    }
}

}  // namespace

void DrawItemIcons(const Folders& folders) {
    const IconFolder folder(folders.output);
    DrawEquipment(folder);
    DrawFashion(folder);
    for (const Ware& ware : Wares()) folder.Draw(ware.name, ware.draw);
    // A grade makes 12 books, 2 potions and 9 gems, so the three grades add 69 files.
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        DrawBooks(folder, grade);
        folder.Draw(fmt::format("healing_potion_{}", grade), [&](Pen& pen) { Potion(pen, 0xe83848, grade); });
        folder.Draw(fmt::format("mana_potion_{}", grade), [&](Pen& pen) { Potion(pen, 0x3880f0, grade); });
        for (const auto& gem : kGems) {
            folder.Draw(fmt::format("{}_{}", gem.first, grade), [&](Pen& pen) { Gem(pen, gem.second, grade); });
        }
    }
}

}  // namespace Builder
