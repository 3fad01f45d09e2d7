#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Scene/Unit/UnitKey.h"

/// The slots of a look; each is drawn by one sprite. Characters fill all four, monsters the body and perhaps slot 4,
/// NPCs only the body.
enum AvatarType : int { AVATAR_SLOT_1 = 1, AVATAR_BODY = 2, AVATAR_SLOT_3 = 3, AVATAR_SLOT_4 = 4 };

struct Equip {
    int part = 0;  ///< Equals the slot it is worn in.
    int look = 0;

    bool operator==(const Equip&) const = default;
};

using AvatarMap = std::map<AvatarType, Equip>;

/// Names one sprite sheet: the frames of one part of one look in one animation.
struct AvatarKEY {
    int part = 0;
    int look = 0;
    int anim = 0;
    /// Characters, monsters and NPCs number their looks independently, each in a folder of its own.
    UnitType wearer = UNIT_TYPE_CHAR;

    auto operator<=>(const AvatarKEY&) const = default;

    std::string SheetFile() const;
    std::string TextureFile() const;
};

/// What a unit is built from. The unit keeps the record and updates its position, tile, speed and look.
struct UnitInfo {
    virtual ~UnitInfo() = default;

    /// Every sheet that the unit's current look may need.
    virtual std::vector<AvatarKEY> Sheets() const = 0;

    UnitKEY key;
    /// Map pixels, y up.
    Engine::Point mapPos;
    /// The race of a character, the table id of a monster or an NPC.
    int modelId = 0;
    /// Column, and row counted from the top.
    Engine::Point tile{-1, -1};
    std::string name;
    Engine::Rgb3 nameColor;
    AvatarMap avatars;
    /// Map pixels per second.
    float speed = 300;
    float partScale = 1;
    /// False for a nameless monster.
    bool showName = true;
};

struct CharacterInfo : UnitInfo {
    std::vector<AvatarKEY> Sheets() const override;

    bool IsWarrior() const { return race == 0 || race == 1; }
    bool IsWizard() const { return race == 2 || race == 3; }
    bool IsArcher() const { return race == 4 || race == 5; }

    int race = 0;
    int country = 0;
};

struct MonsterInfo : UnitInfo {
    std::vector<AvatarKEY> Sheets() const override;
};

struct NPCInfo : UnitInfo {
    std::vector<AvatarKEY> Sheets() const override;
};

/// Replaces `avatars` by look set `index` of the race; leaves it empty when there is no such race or set.
void GetLookAvatars(AvatarMap& avatars, int race, int index);
