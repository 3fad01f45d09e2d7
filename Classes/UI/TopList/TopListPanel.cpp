#include "UI/TopList/TopListPanel.h"

void TopListPanel::init() {
    InitWindow(UI_TOPLIST_PAGE, UI_TOPLIST_EXIT);
}
