/*
 * Draws goods as layered vector shapes around the origin, with y growing downwards and later
 * shapes covering earlier ones. Goods with a single look are paired with a file name in kWares,
 * which Wares() hands out for a caller to loop over. Potions, gems, books and forge stones vary by
 * colour, grade or material, so their functions are called directly with those values. Tilts and
 * clips are held in local variables and last until the scope ends.
 */
#include "Content/Builder/Items/Drawings.h"

namespace Builder::Items {
namespace {

constexpr Rgb kRed = 0xdc3c44;
constexpr Rgb kGreen = 0x4a9a44;
constexpr Rgb kRock = 0x7c7888;

// The emblem has to fit the coloured panel, 11 units to either side and 16 up and down, or it
// spills onto the cream border.
void Card(Pen& pen, Rgb color, const Path& emblem) {
    const auto tilted = pen.At({}, -10);
    pen.Shape("M-14 -19 L14 -19 L14 19 L-14 19 Z", kCream);
    pen.Flat("M-11 -16 L11 -16 L11 16 L-11 16 Z", color);
    pen.Shape(emblem, kGold);
    // A plus sign centred on (13, 13). It reaches x = 18 while the card ends at 14, so it hangs
    // over the lower right corner, and it is drawn last to stay on top.
    pen.Limb("M13 8 L13 18 M8 13 L18 13", 3.2, 0x7ae070);
}

void Chisel(Pen& pen) {
    const auto tilted = pen.At({}, 45);
    pen.Shape("M-3 -2 L3 -2 L5 19 L0 27 L-5 19 Z", kSteel);
    pen.Shape("M-4 -3 L-6 -21 Q0 -28 6 -21 L4 -3 Z", kWood);
    pen.Limb("M-4.5 -3 L4.5 -3", 3, kGold);
}

void ReviveStone(Pen& pen) {
    pen.Glow({}, 24, 0xffc860, 0.9);
    pen.Shape("M0 -20 C14 -16 21 19 0 19 C-21 19 -14 -16 0 -20 Z", 0xf08838);
    pen.Fill("M0 13 Q-10 6 -9 -4 Q-5 1 -2 1 Q-4 -6 0 -12 Q4 -6 2 1 Q5 1 9 -4 Q10 6 0 13 Z", kCream);
}

void Ore(Pen& pen) {
    pen.Shape("M-20 8 L-14 -9 L0 -16 L15 -9 L21 9 L10 17 L-12 17 Z", kRock);
    for (const Point at : {Point{-8, -2}, Point{7, -5}, Point{3, 8}}) pen.Shape(Path::Star(at, 3, 6, 4.5), 0xe89850);
}

void Crystal(Pen& pen) {
    // The two leaning crystals come first so that the upright one, drawn last and at full size,
    // stands in front of them.
    for (const int lean : {-1, 1, 0}) {
        // The outline has its foot at y = 0, so moving the origin to the foot makes the crystal
        // lean from there. For lean = -1 that is a foot at (-4, 18), a turn of -30 and a size of
        // 0.75.
        const auto rooted = pen.At({lean * 4, 18}, lean * 30, lean == 0 ? 1 : 0.75);
        pen.Flat("M-4 0 L-7 -28 L0 -39 L7 -28 L4 0 Z", 0x58c8f0);
        pen.Fill("M0 0 L-3.5 0 L-6 -28 L0 -37 Z", kWhite, 0.5);
    }
}

void Roses(Pen& pen) {
    pen.Shape("M-17 -5 L17 -5 L3 15 L6 22 L-6 22 L-3 15 Z", kCream);
    pen.Mirrored([&](double) { pen.Shape("M8 -8 Q14 -19 22 -14 Q20 -4 8 -8 Z", kGreen); });
    // The top bloom comes first because the lower two overlap it: the centres are about 12 apart
    // and the radii add up to 14. The lower two are 16 apart and do not touch.
    for (const Point at : {Point{0, -14}, Point{-8, -5}, Point{8, -5}}) {
        const auto bloom = pen.At(at);
        pen.Shape(Path::Circle(0, 0, 7), kRed);
        pen.Line("M0 0 Q3 -1 1 -3 Q-4 -4 -3.5 1 Q-1 6 4 2", 1, Darker(kRed, 0.6));
    }
    pen.Limb("M-4 14 L4 14", 2.4, kRed);
}

void Sweets(Pen& pen) {
    const auto tilted = pen.At({}, -35);
    // The wrapper ends start at x = 9, inside the sweet's half width of 13, so the oval drawn next
    // hides the joint.
    pen.Mirrored([&](double) { pen.Shape("M9 0 L22 -9 L20 0 L22 9 Z", kGold); });
    pen.Shape(Path::Oval(0, 0, 13, 10), 0xf47ca0);
    pen.Fill("M0 6 C-12 -2 -4 -9 0 -3 C4 -9 12 -2 0 6 Z", kWhite);
}

void Fireworks(Pen& pen) {
    const auto tilted = pen.At({}, 40);
    // Starts at y = 8, above the tube's lower edge at 12, so the tube covers the top of the stick.
    pen.Limb("M0 8 L0 26", 1.6, kWood);
    pen.Shape("M-7 -11 L7 -11 L7 12 L-7 12 Z", kRed);
    pen.Line("M-6 -1 L6 -5 M-6 8 L6 4", 2.6, kCream);
    pen.Shape("M-10 -11 L0 -26 L10 -11 Z", kGold);
    Glint(pen, {-9, 19}, 6);
}

void Jelly(Pen& pen) {
    pen.Shape("M0 -15 C8 -7 19 0 19 9 Q19 17 0 17 Q-19 17 -19 9 C-19 0 -6 -5 0 -15 Z", 0x6cd8a8);
    pen.Fill(Path::Oval(-7, 3, 4, 2.6), kWhite, 0.8);
}

void Cap(Pen& pen) {
    pen.Shape("M-5 0 L5 0 L8 17 Q0 21 -8 17 Z", kCream);
    pen.Shape("M-21 3 Q-18 -18 0 -18 Q18 -18 21 3 Q0 10 -21 3 Z", 0xd85840);
    for (const Point at : {Point{-10, -4}, Point{1, -11}, Point{10, -2}})
        pen.Fill(Path::Circle(at.x, at.y, 3.2), kCream);
}

void Tusk(Pen& pen) {
    pen.Shape("M-18 8 Q8 6 14 -21 Q24 16 -13 20 Z", kCream);
    pen.Limb("M-17 8 L-13 19", 3.4, kLeather);
}

void BatWing(Pen& pen) {
    pen.Shape("M-19 12 Q-14 -8 -3 -18 Q14 -14 22 4 Q13 0 10 11 Q2 5 -3 17 Q-10 9 -19 12 Z", 0x7858a8);
    pen.Line("M-3 -16 L-3 14 M-3 -16 Q7 -4 10 9", 1.2, 0x3c2c5c);
}

void Scroll(Pen& pen) {
    const auto tilted = pen.At({}, 12);
    pen.Shape("M-13 -16 L13 -16 L13 16 L-13 16 Z", kCream);
    pen.Flat(Path::Star({0, -3}, 5, 8.5, 3.8), 0x58a8f0);
    pen.Line("M-8 9 L8 9", 1.3, kWood);
    // The rods come last to cover the sheet's top and bottom edges at y = -16 and 16, and stick
    // out 2 units past its sides.
    pen.Limb("M-15 -16 L15 -16 M-15 16 L15 16", 4, kWood);
}

void Pouch(Pen& pen) {
    pen.Shape("M-5 -9 L-11 -19 Q0 -15 11 -19 L5 -9 C24 4 20 20 0 20 C-20 20 -24 4 -5 -9 Z", 0xb87c44);
    pen.Limb("M-6 -9 L6 -9", 2.4, kRed);
    pen.Shape(Path::Circle(0, 7, 7.5), kGold);
    Glint(pen, {0, 7}, 5);
}

void Gift(Pen& pen) {
    pen.Shape("M-15 -3 L15 -3 L15 19 L-15 19 Z", 0x48a0c8);
    // The lid is 3 units wider than the box on both sides and overlaps its top by 2, so it has to
    // follow the box.
    pen.Shape("M-18 -9 L18 -9 L18 -1 L-18 -1 Z", 0x68bce0);
    pen.Flat("M-3 -9 L3 -9 L3 19 L-3 19 Z", kGold);
    pen.Mirrored([&](double) { pen.Limb("M0 -10 C4 -24 20 -14 0 -10", 2.6, kGold); });
}

void Chest(Pen& pen) {
    pen.Glow({}, 24, kGold, 0.7);
    pen.Shape("M-19 -1 L19 -1 L18 17 L-18 17 Z", 0xa03838);
    pen.Shape("M-19 -1 Q-20 -16 -10 -16 L10 -16 Q20 -16 19 -1 Z", 0xc84840);
    pen.Limb("M-11 -15 L-11 16 M11 -15 L11 16 M-19 -1 L19 -1", 2.4, kGold);
    pen.Shape(Path::Oval(0, 2, 5, 6), 0xffe9a0);
}

// The name becomes the icon's file name without its extension, so it must not match one built in
// DrawItemIcons. A new entry here is enough to get a new icon.
constexpr Ware kWares[] = {
    {"bag_card",
     [](Pen& pen) { Card(pen, 0x3c8a58, "M-2 -5 L-5 -11 L5 -11 L2 -5 C12 2 9 10 0 10 C-9 10 -12 2 -2 -5 Z"); }},
    {"warehouse_card",
     [](Pen& pen) { Card(pen, 0x3c64b0, "M0 -11 L9 -3 L7 -3 L7 9 L2 9 L2 2 L-2 2 L-2 9 L-7 9 L-7 -3 L-9 -3 Z"); }},
    {"wedding_ring",
     [](Pen& pen) {
         Ring(pen, {kGold, 0, kCream, 0xff9cc4});
     }},
    {"feather_wings", FeatherWings},
    {"moth_wings", MothWings},
    {"groove_chisel", Chisel},
    {"revive_stone", ReviveStone},
    {"guild_ore", Ore},
    {"guild_crystal", Crystal},
    {"roses", Roses},
    {"wedding_sweets", Sweets},
    {"fireworks", Fireworks},
    {"slime_jelly", Jelly},
    {"spotted_cap", Cap},
    {"boar_tusk", Tusk},
    {"bat_wing", BatWing},
    {"scroll_of_insight", Scroll},
    {"coin_pouch", Pouch},
    {"travellers_gift", Gift},
    {"lantern_chest", Chest},
};

}  // namespace

// The span points at a constant array that lasts for the whole run, so callers may keep it.
std::span<const Ware> Wares() {
    return kWares;
}

// Grade runs from 1 to 3 and picks the flask by grade - 1; other values would read outside the
// array.
void Potion(Pen& pen, Rgb liquid, int grade) {
    const Path flasks[] = {"M-4 -13 L4 -13 L4 -7 Q8 -5 8 0 L8 14 Q8 19 0 19 Q-8 19 -8 14 L-8 0 Q-8 -5 -4 -7 Z",
                           "M-4 -13 L4 -13 L4 -8 C20 -2 18 20 0 20 C-18 20 -20 -2 -4 -8 Z",
                           "M-4 -13 L4 -13 L4 -9 L15 -7 L20 3 L8 21 L-8 21 L-20 3 L-15 -7 L-4 -9 Z"};
    const Path& flask = flasks[grade - 1];
    pen.Shape("M-4.5 -20 L4.5 -20 L3.5 -12 L-3.5 -12 Z", grade == 3 ? kGold : 0xc89860);
    pen.Flat(flask, 0xd0e8f0);
    {
        // The liquid is a block from x = -22 to 22 with a wavy top, wider than the largest flask
        // at 20. Clipping it to the flask lets one shape fill all three, and the braces end the
        // clip before the outline.
        const auto inside = pen.Within(flask);
        pen.Shape("M-22 -2 Q-8 -6 0 -2 Q8 1 22 -3 L22 22 L-22 22 Z", liquid);
    }
    pen.Outline(flask, Darker(liquid, 0.3));
    pen.Limb("M-5 -13 L5 -13", 2, grade == 1 ? kCream : kGold);
    // The highlight moves outwards as the flasks widen: it starts at x = -4.5 for grade 1 and at
    // -10.5 for grade 3.
    pen.Line(Path::Through({{-1.5 - grade * 3, 3}, {-2 - grade * 2, 10}}), 2, kWhite, 0.75);
}

void Gem(Pen& pen, Rgb color, int grade) {
    // Light and shade are facets lying inside the outline and are painted half transparent over
    // its colour, so one set of shapes serves any gem colour.
    struct Cut {
        Path outline, light, shade;
    };
    const Cut cuts[] = {{"M-11 -5 L1 -13 L12 -3 L7 12 L-8 10 Z", "M-11 -5 L1 -13 L1 0 Z", "M12 -3 L7 12 L-8 10 L1 0 Z"},
                        {"M-7 -17 L7 -17 L14 -9 L14 9 L7 17 L-7 17 L-14 9 L-14 -9 Z",
                         "M-4 -10 L4 -10 L7 -6 L7 6 L4 10 L-4 10 L-7 6 L-7 -6 Z",
                         "M14 -9 L14 9 L7 17 L-7 17 L-4 10 L4 10 L7 6 L7 -6 Z"},
                        {"M-11 -15 L11 -15 L20 -4 L0 20 L-20 -4 Z",
                         "M-11 -15 L-8 -4 L0 -15 L8 -4 L0 20 L-8 -4 L-20 -4 Z", "M20 -4 L0 20 L8 -4 L11 -15 Z"}};
    const Cut& cut = cuts[grade - 1];
    pen.Flat(cut.outline, color);
    pen.Fill(cut.light, kWhite, 0.42);
    pen.Fill(cut.shade, Darker(color, 0.7), 0.5);
    // Higher grades get a larger sparkle further up and to the left: (-5, -9) with size 4 for
    // grade 1, (-11, -13) with size 8 for grade 3.
    Glint(pen, {-2 - grade * 3, -7 - grade * 2}, 2 + grade * 2);
}

void ForgeStone(Pen& pen, const Material& material) {
    pen.Shape("M-15 -12 L3 -19 L17 -8 L18 10 L3 19 L-17 12 Z", Darker(material.metal, 0.4));
    // Lies between the stone and the bright sign, so the light spreads over the stone without
    // dulling the sign.
    pen.Glow({}, 15, material.jewel, 0.7);
    pen.Flat("M-11 -6 L10 -6 L10 -1 Q3 0 4 4 L7 8 L-5 8 L-2 4 Q-2 0 -11 -6 Z", Lighter(material.jewel, 0.4));
}

void Book(Pen& pen, Rgb cover, int grade) {
    // The pages reach 1 unit further right and 4 further down than the cover drawn over them,
    // which leaves a cream edge in view.
    pen.Flat("M-15 -18 L18 -18 L18 21 L-15 21 Z", kCream);
    pen.Shape("M-17 -21 L17 -21 L17 17 L-17 17 Z", cover);
    pen.Flat("M-18 -21 L-13 -21 L-13 17 L-18 20 Z", Darker(cover, 0.35));
    // One star per grade, 8 units apart and centred under the emblem: offsets -4 and 4 for grade
    // 2, and -8, 0 and 8 for grade 3. Dividing by 2.0 keeps the half step that grade 2 needs.
    for (int i = 0; i < grade; ++i)
        pen.Flat(Path::Star({kBookEmblem.x + (i - (grade - 1) / 2.0) * 8, 12}, 4, 3.8, 2), kGold);
}

}  // namespace Builder::Items
