#pragma once

#include <vector>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

/// The logic of the window that breaks down many pieces of equipment at once.
class DecomposeProxy : public VekMVC::Proxy, public Vek::Singleton<DecomposeProxy> {
public:
    DecomposeProxy();

    void ActiveDecomposePanel();
    /// Empties the window, while it is shown.
    void RefreshDecompose();

private:
    void UI_Decompose_Exit();
    void UI_Decompose_Add(const VekMVC::Notification& maxRarity);
    void UI_Decompose_Decompose();
    void ClearPanelAndProxyData();

    /// In the order of the window's cells.
    std::vector<pb::ItemLoc> m_Items;
};
