#include "UI/Social/SocialPanel.h"

void SocialPanel::init() {
    InitWindow(UI_SOCIAL_PAGE, UI_SOCIAL_EXIT);
}
