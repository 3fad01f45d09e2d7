#include "UI/Widgets/UIUtility.h"

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace UIUtility {
namespace {

constexpr const char* kCautionTag = "_catuion_tag_";

Widget* AddCautionTag(Widget& widget) {
    Widget* mark = widget.AddChild(Make<ImageView>("common/exclamation_tag.png"));
    const float inset = mark->ContentSize().width / 3;
    mark->SetName(kCautionTag);
    mark->SetScale(0.8f);
    mark->SetPosition({widget.ContentRect().MaxX() - inset, widget.ContentRect().MaxY() - inset});
    return mark;
}

}  // namespace

void SetWidgetCautionTagVisible(Widget* widget, bool visible) {
    if (!widget) return;
    Widget* mark = widget->FindChild(kCautionTag);
    (mark ? mark : AddCautionTag(*widget))->SetVisible(visible);
}

void SetImageOrHide(ImageView* widget, StringArg image) {
    widget->SetVisible(!image.empty());
    if (!image.empty()) widget->SetImage(image);
}

void SetTextOrHide(Text* widget, StringArg text) {
    widget->SetVisible(!text.empty());
    widget->SetText(text);
}

void SetText(Text* widget, StringArg text, Rgb3 color) {
    widget->SetText(text);
    widget->SetColor(color);
}

void SetUsable(Widget* widget, bool usable) {
    widget->SetBright(usable);
    widget->SetTouchable(usable);
}

}  // namespace UIUtility
