/*
 * Lists the animation sheets of monsters, townsfolk and character parts, then draws each one and
 * saves it as an atlas. The `Add` functions only describe the work: a `Sheet` carries its numbers
 * and a callback that draws one frame. `DrawFigures` collects the whole list first and then lets
 * `Save` run on the sheets in parallel, so a callback must not change shared state.
 */
#include <fmt/format.h>

#include "Content/Builder/Figures/Monsters.h"
#include "Content/Builder/Figures/Wardrobe.h"
#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Atlas.h"
#include "Content/Builder/Tools/Parallel.h"

namespace Builder::Figures {
namespace {

// The feet are at the centre of a frame.
constexpr int kFrameWidth = 208;
constexpr int kFrameHeight = 288;

/// The client's avatar parts.
enum class Part { Back = 1, Body = 2, Head = 3, Weapon = 4 };

struct Sheet {
    const char* folder;
    Part part;
    int look;
    Anim anim;
    // Only a view, so it must point at an array with static storage, such as `kFacings`.
    std::span<const Facing> facings;
    size_t framesPerFacing;
    // The frame counts from 0 within its facing, not across the sheet.
    std::function<void(Pen&, Facing, int frame)> draw;
};

std::vector<Anim> AnimsOf(Calling calling) {
    // A warrior's look gets four sheets, a wizard's just these three, and one for any calling all
    // five.
    std::vector<Anim> anims{Anim::Idle, Anim::Run, Anim::Cast};
    if (calling == Calling::Any || calling == Calling::Warrior) anims.push_back(Anim::Slash);
    if (calling == Calling::Any || calling == Calling::Archer) anims.push_back(Anim::Shoot);
    return anims;
}

template <class Drawing>
Sheet PuppetSheet(const char* folder, Part part, int look, Anim anim, const Drawing& drawing) {
    const std::span<const Pose> poses = PosesOf(anim);
    // Captures by value: the drawing is copied, because the list of looks it came from is gone by
    // the time the sheet is drawn. The span of poses is copied too, but its frames live on in
    // `PosesOf`.
    return {folder, part, look, anim, kFacings, poses.size(), [=](Pen& pen, Facing facing, int frame) {
                Draw(pen, drawing, Staged(poses[frame], facing), facing);
            }};
}

template <class Drawing>
void AddCharacterSheets(std::vector<Sheet>& sheets, Part part, const std::vector<Look<Drawing>>& looks) {
    for (const auto& look : looks) {
        for (const Anim anim : AnimsOf(look.calling))
            sheets.push_back(PuppetSheet("character", part, look.id, anim, look.part));
    }
}

void AddNpcSheets(std::vector<Sheet>& sheets) {
    static constexpr Facing kFront[] = {Facing::Down};
    int look = 0;
    for (const Person& person : Townsfolk()) {
        // The position among the townsfolk is the look number, counted from 1, so reordering them
        // renames their files.
        sheets.push_back(PuppetSheet("npc", Part::Body, ++look, Anim::Idle, person));
        sheets.back().facings = kFront;
    }
}

void AddMonsterSheets(std::vector<Sheet>& sheets) {
    int look = 0;
    for (const Monster monster : Monsters()) {
        ++look;
        for (const Anim anim : {Anim::Idle, Anim::Run, Anim::Maul}) {
            sheets.push_back(
                {"monster", Part::Body, look, anim, kFacings, static_cast<size_t>(MonsterFrameCount(anim)),
                 [=](Pen& pen, Facing facing, int frame) { DrawMonster(pen, monster, anim, facing, frame); }});
        }
    }
}

void Save(const Sheet& sheet, const std::filesystem::path& output) {
    // Part 2, look 11 and animation 4 give "character/020011004". Two sheets with the same folder
    // and numbers would write to the same path.
    const std::string stem = fmt::format("{}/{:02}{:04}{:03}", sheet.folder, static_cast<int>(sheet.part), sheet.look,
                                         static_cast<int>(sheet.anim));
    std::vector<AtlasFrame> frames;
    for (const Facing facing : sheet.facings) {
        for (size_t frame = 0; frame < sheet.framesPerFacing; ++frame) {
            // The number runs on across facings: with six frames each, the second facing starts at
            // _06.
            frames.push_back({fmt::format("{}_{:02}.png", stem, frames.size()),
                              DrawCentered(kFrameWidth, kFrameHeight,
                                           [&](Pen& pen) { sheet.draw(pen, facing, static_cast<int>(frame)); })});
        }
    }
    SaveAtlas(frames, output / (stem + ".pvr.ccz"));
}

}  // namespace
}  // namespace Builder::Figures

void Builder::DrawFigures(const Folders& folders) {
    using namespace Figures;
    std::vector<Sheet> sheets;
    AddMonsterSheets(sheets);
    AddNpcSheets(sheets);
    AddCharacterSheets(sheets, Part::Back, BackLooks());
    AddCharacterSheets(sheets, Part::Body, OutfitLooks());
    AddCharacterSheets(sheets, Part::Head, HeadLooks());
    AddCharacterSheets(sheets, Part::Weapon, WeaponLooks());
    ParallelForEach(sheets, [&](const Sheet& sheet) { Save(sheet, folders.output); });
}
