#pragma once

#include "EngineTypes.h"

/// `layoutPath` has no extension. Never null: a file that cannot be loaded is logged and gives a bare widget.
Ref<Widget> LoadLayoutOrEmpty(const char* layoutPath);
