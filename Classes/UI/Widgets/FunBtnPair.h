#pragma once

#include "EngineTypes.h"
#include "Vek/CallBack.h"

/// A button with the callback that a proxy gave it.
struct FunBtnPair {
    Button* button = nullptr;
    Vek::CallBackPtr callback{};

    /// An empty title disables the button.
    void Init(Vek::CallBackPtr newCallback, StringArg title, Rgb3 color = {});
    /// Drops the callback and disables the button.
    void Reset();
    /// Runs the callback, if there is one and the button is visible; tells whether the button is. The callback may
    /// replace itself.
    bool Trigger();
};
