#pragma once

#include <string>

#include "UI/Core/FFenceLayer.h"
#include "UI/Core/ItemBatchCreator.h"

/// The other players on the lead's map.
class NearbyListFence : public Fence<NearbyListFence> {
public:
    struct NearbyInfo {
        int charId = 0;
        std::string name;
        std::string race;
        std::string level;
        std::string camp;
    };

    static inline const int UI_NEARBY_CLICK_CHAR = NextUIEventId();  ///< Body: the character's id.

    NearbyListFence() : Fence("gui/nearby_list_fence") {}

    void ResetNearbys(int count);
    void SetNearby(int index, const NearbyInfo& info);
    /// Where the last click on a row ended.
    Point GetClickPoint() const { return m_ClickPoint; }

private:
    struct NearbyChar {
        Widget* root;
        Text* name;
        Text* race;
        Text* level;
        Text* camp;
    };

    void InitRoot() override;
    NearbyChar BindRow(Widget* row);

    ScrollViewHelper::ItemBatchCreator<NearbyChar> m_Rows;
    Point m_ClickPoint;
};
