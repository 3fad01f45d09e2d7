#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Formats/TmxMap.h"
#include "EngineTypes.h"

class SpriteEx;

/// Keeps the trees and houses near the view in the scene, and the rest out of it and without textures. Objects are
/// filed by place, so a refresh costs the same on a map of any size.
class ObjectStreamer {
public:
    /// An object stays shown until it is this far outside the view, which covers the walk between two refreshes.
    static constexpr float kViewMargin = 64;

    explicit ObjectStreamer(const Engine::TmxMap& map);
    ObjectStreamer(const ObjectStreamer&) = delete;
    ObjectStreamer& operator=(const ObjectStreamer&) = delete;
    ~ObjectStreamer();

    /// `tileset` indexes the map's. The picture's bottom-left corner lies at `corner`, in map pixels with y up.
    /// `parent` must outlive this.
    void Add(size_t tileset, uint32_t gid, Point corner, Node* parent, int z, uint8_t opacity);

    /// `view` is in map pixels. With `sync`, missing textures are loaded at once instead of in the background.
    void Refresh(const Rect& view, bool sync);

private:
    struct stLayerValue {
        size_t tileset;
        uint32_t gid;
        Point center;
        int z;
        uint8_t opacity;
        Node* parent;
        /// Made when the object first comes near the view and its image is loaded.
        Ref<SpriteEx> sprite{};
        bool isNear = false;
    };

    /// Lives as long as the texture cache keeps the completion: until the load ends or is cancelled.
    struct LoadRequest {
        ObjectStreamer* streamer;
    };

    int CellColumn(float x) const;
    int CellRow(float y) const;
    bool IsNear(const stLayerValue& value, const Rect& view) const;
    void DropFarObjects(const Rect& view);
    void CollectNearObjects(const Rect& view);
    void CreatePendingLayers(stLayerValue& value, bool sync);
    void CreateObjectLayers(stLayerValue& value, Size imageSize);
    void RequestImage(const std::string& image);
    void LoadedTexture2(const std::string& image);

    std::vector<Engine::TmxTileset> m_Tilesets;
    Size m_TileSize;
    int m_CellColumns;
    int m_CellRows;
    /// The farthest that any object's box reaches from its centre.
    float m_Reach = 0;
    std::deque<stLayerValue> m_Objects;
    /// The objects whose centre lies in each cell; cell row 0 is the bottom one.
    std::vector<std::vector<stLayerValue*>> m_Cells;
    std::vector<stLayerValue*> m_Near;
    std::map<std::string, std::weak_ptr<LoadRequest>> m_Requests;
};
