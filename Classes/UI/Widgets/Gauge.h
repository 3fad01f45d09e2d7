#pragma once

#include "EngineTypes.h"

/// A bar and the text that gives its value.
struct Gauge {
    void Set(StringArg text, int percent) const;

    LoadingBar* bar = nullptr;
    Text* value = nullptr;
};
