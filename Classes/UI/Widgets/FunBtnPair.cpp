#include "UI/Widgets/FunBtnPair.h"

#include <utility>

#include "Engine/Widgets/Button.h"

void FunBtnPair::Init(Vek::CallBackPtr newCallback, StringArg title, Rgb3 color) {
    callback = std::move(newCallback);
    button->SetTitle(title);
    button->SetTitleColor(color);
    button->SetEnabled(!title.empty());
}

void FunBtnPair::Reset() {
    callback = nullptr;
    button->SetEnabled(false);
}

bool FunBtnPair::Trigger() {
    if (!button->IsVisible()) return false;
    if (const Vek::CallBackPtr running = callback) running->DoEvent();
    return true;
}
