#include "UI/Widgets/Gauge.h"

#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/Text.h"

void Gauge::Set(StringArg text, int percent) const {
    value->SetText(text);
    bar->SetPercent(percent);
}
