#pragma once

#include <filesystem>

namespace Builder {

struct Folders {
    std::filesystem::path source;  ///< `Content/` in the repository.
    std::filesystem::path output;  ///< The content folder that the game reads.
    /// Emptied before the step runs, and read by later steps but never by the game: `<output>/.work/<step>`.
    std::filesystem::path work;
};

// A step reports what is wrong through Engine::LogError, from any thread; one such line fails the build.

/// Layouts, styles, shaders and the text font.
void CopyFiles(const Folders& folders);

/// The SVG drawings under `Art/`.
void DrawArt(const Folders& folders);

/// Bitmap fonts and digit strips.
void DrawFonts(const Folders& folders);

/// The heads, paintings and badges of the races, the portraits that the monster and NPC tables name, and the flags of
/// the countries.
void DrawPortraits(const Folders& folders);

/// The avatar sheets of characters, monsters and NPCs.
void DrawFigures(const Folders& folders);

/// The sheets of the effect table, and the icons of skills and buffs.
void DrawEffects(const Folders& folders);

/// The maps under `Maps/`, each with its painted ground and its overview, and the pictures of their tilesets.
void BakeMaps(const Folders& folders);

/// The loops under `music/`.
void ComposeMusic(const Folders& folders);

/// The sounds under `soundeffect/`.
void MakeSoundEffects(const Folders& folders);

/// The icons of the item table. Skill books wear the icons of their skills.
void DrawItemIcons(const Folders& folders);

/// Packs each `<work>/common/<name>.png` that an earlier step left into `gui/common.plist`, as "common/<name>.png".
void PackCommonAtlas(const Folders& folders);

/// The data tables under `Tables/`. It runs last, because it checks that the files which the rows name exist.
void PackTables(const Folders& folders);

}  // namespace Builder
