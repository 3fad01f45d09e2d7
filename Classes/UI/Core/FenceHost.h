#pragma once

#include "EngineTypes.h"

class FFenceLayer;

/// The place in a panel where one fence at a time is shown.
class FenceHost {
public:
    /// Hides the placeholder. A fence's root will stand where it stands, in its parent.
    void Init(Widget* placeholder);

    /// Detaches the fence before it. Null leaves the place empty.
    void Set(FFenceLayer* fence);
    /// Null too when another panel has taken the fence away.
    FFenceLayer* Get() const;

private:
    Widget* m_Placeholder = nullptr;
    FFenceLayer* m_Fence = nullptr;
};
