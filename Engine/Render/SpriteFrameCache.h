#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Engine/Render/SpriteFrame.h"

namespace Engine {

/// In ascending byte order of the names.
using SpriteFramesByName = std::map<std::string, Ref<SpriteFrame>, std::less<>>;

/// Reads a sheet's property list and loads its texture through the texture cache. Logs why when it fails.
std::optional<SpriteFramesByName> LoadSpriteFrames(std::string_view plistPath);

/// The frames of all the sheets added so far, by name. A sheet that could not be loaded is not read again, so its
/// failure is logged once.
class SpriteFrameCache {
public:
    static SpriteFrameCache& Instance();

    /// Adding a sheet again does nothing. False when it cannot be loaded.
    bool AddSheet(std::string_view plistPath);
    /// The frames of a sheet, which are not added: for sheets whose names may clash with other sheets'.
    std::optional<SpriteFramesByName> ReadSheet(std::string_view plistPath);
    /// Null, and no log line, for an unknown name.
    SpriteFrame* Find(std::string_view name) const;
    /// Forgets the failures too.
    void RemoveAll();

private:
    SpriteFramesByName m_Frames;
    std::set<std::string> m_Sheets;
    std::set<std::string> m_Failed;
};

}  // namespace Engine
