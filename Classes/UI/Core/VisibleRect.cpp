/*
 * Asks the director afresh at each call; y grows upwards, so the top edge is at the full height.
 */
#include "UI/Core/VisibleRect.h"

#include "Engine/Scene/Director.h"

Size VisibleRect::size() {
    return Director::Instance().VisibleSize();
}

Point VisibleRect::center() {
    return Director::Instance().VisibleRect().Center();
}

Point VisibleRect::leftTop() {
    return {0, size().height};
}
