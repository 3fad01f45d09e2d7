#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "EngineTypes.h"

class TMXTiledMapEx;

/// The layer of the game scene that holds one map and turns taps on it into orders for the lead.
class TileMapLayer : public Layer {
public:
    /// Loads the map, centres it and makes it the one that `MapData` describes. False when it cannot be read.
    bool InitMapWithTMX(std::string tmxPath);

    /// Null until a map is loaded.
    TMXTiledMapEx* GetTileMap() const { return m_Map; }
    const std::string& GetPath() const { return m_Path; }
    Size GetMapContentSize() const;
    float GetMapScale() const;

private:
    void OnFrame(float seconds) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnViewResized() override;

    TMXTiledMapEx* m_Map = nullptr;
    std::string m_Path;
    /// Of the fingers lifted between two frames, only the first counts.
    bool m_TouchEndedThisFrame = false;
};
