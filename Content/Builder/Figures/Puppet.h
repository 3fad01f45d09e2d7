#pragma once

#include "Content/Builder/Figures/Pen.h"
#include "Content/Builder/Figures/Rig.h"

// The four parts of a person. Each is drawn with the feet at the pen's origin.
namespace Builder::Figures {

inline constexpr Rgb kSkin = 0xffd9b8;
inline constexpr Rgb kGold = 0xf2c04e;
inline constexpr Rgb kSteel = 0xc5d0de;
inline constexpr Rgb kWood = 0x96602f;
inline constexpr Rgb kLeather = 0x74482c;
inline constexpr Rgb kCream = 0xfbf0d8;
inline constexpr double kFistRadius = 4.2;

enum class Cut { Armour, Robe, Tunic, Apron };

struct Outfit {
    Cut cut = Cut::Tunic;
    Rgb cloth = 0;
    Rgb trim = kGold;
    Rgb second = kCream;  ///< The plates of armour, the lining of a robe, the sleeves of a tunic, an apron.
    Rgb legs = 0x4a4058;
    Rgb boots = kLeather;
    bool skirt = false;
    double girth = 1;
};

enum class Hair { Spiky, Swept, Ponytail, TwinTails, Braids, Buns, Topknot, Bald };
enum class Hat {
    None,
    Headband,
    Tiara,
    Pointed,
    Feathered,
    FoxEars,
    Straw,
    Crown,
    Turban,
    Plumed,
    Horned,
    Top,
    Blossom
};
enum class Beard { None, Moustache, Full, Long };

struct Head {
    Hair hair = Hair::Swept;
    Rgb hairColor = 0;
    Rgb eyes = 0x6b4226;
    bool lashes = false;
    Hat hat = Hat::None;
    Rgb hatColor = 0;
    Beard beard = Beard::None;
    bool glasses = false;
};

enum class Arm {
    Sword,
    Greatsword,
    Staff,
    MoonStaff,
    LanternStaff,
    Bow,
    WingedBow,
    Hammer,
    Key,
    Banner,
    Bell,
    Fan,
    Halberd,
    Gem,
    Spyglass,
    Book,
    Scroll,
    Purse
};

/// Whatever is held in the weapon hand.
struct Weapon {
    Arm arm = Arm::Sword;
    Rgb main = kSteel;
    Rgb accent = kGold;
    bool glows = false;
};

enum class Gear { None, Cape, Quiver, FeatherWings, MothWings, Pack };

/// Whatever is worn on the back.
struct Back {
    Gear gear = Gear::None;
    Rgb main = 0;
    Rgb accent = kGold;
};

struct Person {
    Back back{};
    Outfit outfit{};
    Head head{};
    Weapon weapon{};
};

void Draw(Pen& pen, const Back& back, const Pose& pose, Facing facing);
void Draw(Pen& pen, const Outfit& outfit, const Pose& pose, Facing facing);
void Draw(Pen& pen, const Head& head, const Pose& pose, Facing facing);
void Draw(Pen& pen, const Weapon& weapon, const Pose& pose, Facing facing);
/// All four parts, stacked as the animation templates stack them.
void Draw(Pen& pen, const Person& person, const Pose& pose, Facing facing);

/// A hat on a head whose centre is at the origin.
void DrawHat(Pen& pen, const Head& head, Facing facing, double sway);
/// A weapon by itself: the grip at the origin, the tip up.
void DrawUpright(Pen& pen, const Weapon& weapon, double charge = 0);

}  // namespace Builder::Figures
