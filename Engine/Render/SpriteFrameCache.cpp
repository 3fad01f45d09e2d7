/*
 * Builds sprite frames from sheet files and keeps them by name for the whole program. `AddSheet`
 * reads a sheet through `ReadSheet` and merges its frames into one table, where `Find` looks them
 * up. Sheets added and sheets that failed are remembered by full path, so neither kind is read
 * again by `AddSheet` before `RemoveAll`.
 */
#include "Engine/Render/SpriteFrameCache.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Formats/SpriteSheet.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {
namespace {

bool LiesWithin(const SpriteSheet::Frame& frame, const Texture& texture) {
    const Size size = frame.rect.size;
    // The sheet gives the upright size, so a turned frame reaches as far right as it is high.
    const Point extent = frame.rotated ? Point{size.height, size.width} : Point{size.width, size.height};
    return texture.Bounds().Contains(frame.rect.origin) && texture.Bounds().Contains(frame.rect.origin + extent);
}

}  // namespace

// All or nothing: one frame outside the texture rejects the whole sheet, so callers do not get a
// partial set.
std::optional<SpriteFramesByName> LoadSpriteFrames(std::string_view plistPath) {
    const std::optional<SpriteSheet> sheet = LoadSpriteSheet(plistPath);
    if (!sheet) return std::nullopt;
    Texture* texture = TextureCache::Instance().Load(sheet->textureFile);
    if (!texture) return std::nullopt;

    SpriteFramesByName frames;
    for (const SpriteSheet::Frame& frame : sheet->frames) {
        if (!LiesWithin(frame, *texture)) {
            LogError("{}: the frame \"{}\" lies outside the texture", plistPath, frame.name);
            return std::nullopt;
        }
        // If a name occurs twice in a sheet, the later frame replaces the earlier.
        frames[frame.name] = Make<SpriteFrame>(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize);
    }
    return frames;
}

SpriteFrameCache& SpriteFrameCache::Instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::AddSheet(std::string_view plistPath) {
    std::string key = Files::FullPath(plistPath);
    if (m_Sheets.contains(key)) return true;
    std::optional<SpriteFramesByName> frames = ReadSheet(plistPath);
    if (!frames) return false;
    // Merging skips names that are already present, so the sheet added first keeps a shared name
    // and pointers from `Find` stay valid.
    m_Frames.merge(*frames);
    m_Sheets.insert(std::move(key));
    return true;
}

// Returns the frames without adding them to the table. Failures are remembered, but a sheet that
// loads is parsed again on each call.
std::optional<SpriteFramesByName> SpriteFrameCache::ReadSheet(std::string_view plistPath) {
    std::string key = Files::FullPath(plistPath);
    if (m_Failed.contains(key)) return std::nullopt;
    std::optional<SpriteFramesByName> frames = LoadSpriteFrames(plistPath);
    if (!frames) m_Failed.insert(std::move(key));
    return frames;
}

// The pointer is borrowed from the table; a caller that needs the frame beyond `RemoveAll` must
// hold a reference.
SpriteFrame* SpriteFrameCache::Find(std::string_view name) const {
    const auto found = m_Frames.find(name);
    return found == m_Frames.end() ? nullptr : found->second.Get();
}

void SpriteFrameCache::RemoveAll() {
    m_Frames.clear();
    m_Sheets.clear();
    // Forgetting the failures lets those files be tried again.
    m_Failed.clear();
}

}  // namespace Engine
