#pragma once

// What the source file of a panel or a fence works with: the engine's widgets, clicks and formats.

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/CheckBox.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Layout.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/TextField.h"
#include "UI/Core/Clicks.h"
#include "UI/Widgets/UIUtility.h"
#include "Vek/Format.h"
#include "VekMVC/Notify.h"
