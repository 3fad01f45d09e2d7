#include "UI/Widgets/UIUtility.h"

#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/Text.h"

namespace UIUtility {
namespace {

constexpr const char* kCautionTag = "_catuion_tag_";
constexpr float kChipMargin = 10;                          // Each side of the text.
constexpr const char* kPaleChip = "common/chip.png";       // Behind a dark colour.
constexpr const char* kDarkChip = "common/chip_dark.png";  // Behind a light one, which the chosen row's amber dims.

bool IsDark(Rgb3 color) {
    return 0.30f * color.r + 0.59f * color.g + 0.11f * color.b < 90;
}

/// Children are placed from the text's anchor point. A white text needs no chip on slate, nor on the chosen row.
void FitChip(ImageView& chip, const Text& text, Rgb3 color) {
    const bool shown = !text.GetText().empty() && color != Engine::kWhite;
    chip.SetVisible(shown);
    if (!shown) return;
    chip.SetImage(IsDark(color) ? kPaleChip : kDarkChip);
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
    if (auto* chip = dynamic_cast<ImageView*>(widget->FindChild("chip"))) FitChip(*chip, *widget, color);
}

void SetUsable(Widget* widget, bool usable) {
    widget->SetBright(usable);
    widget->SetTouchable(usable);
}

}  // namespace UIUtility
