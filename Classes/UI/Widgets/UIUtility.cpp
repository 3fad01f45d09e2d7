#include "UI/Widgets/UIUtility.h"

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace UIUtility {
namespace {

constexpr const char* kCautionTag = "_catuion_tag_";
constexpr float kChipMargin = 10;  // Each side of the text.

bool IsDark(Rgb3 color) {
    return 0.30f * color.r + 0.59f * color.g + 0.11f * color.b < 90;
}

/// Children are placed from the text's anchor point.
void FitChip(Widget& chip, const Text& text, bool shown) {
    chip.SetVisible(shown);
    const Size size = text.ContentSize();
    chip.SetContentSize({size.width + 2 * kChipMargin, chip.ContentSize().height});
    chip.SetPosition({(0.5f - text.Anchor().x) * size.width, (0.5f - text.Anchor().y) * size.height});
}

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
    if (Widget* chip = widget->FindChild("chip")) FitChip(*chip, *widget, !text.empty() && IsDark(color));
}

void SetUsable(Widget* widget, bool usable) {
    widget->SetBright(usable);
    widget->SetTouchable(usable);
}

}  // namespace UIUtility
