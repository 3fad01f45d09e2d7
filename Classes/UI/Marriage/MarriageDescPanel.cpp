/*
 * Its only control is the exit button, which first sends its notification and then hides the
 * panel.
 */
#include "UI/Marriage/MarriageDescPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"

void MarriageDescPanel::init() {
    Find("bg/exit")->OnClick([] {
        Notify(UI_MARRIAGEDESC_EXIT);
        UIAdmin::SetVisible<MarriageDescPanel>(false);
    });
}
