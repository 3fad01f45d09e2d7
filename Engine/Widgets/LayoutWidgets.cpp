#include "Engine/Widgets/LayoutWidgets.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/CheckBox.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/LayoutKeys.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/TextAtlas.h"
#include "Engine/Widgets/TextBMFont.h"
#include "Engine/Widgets/TextField.h"

namespace Engine {
namespace {

template <class T>
void Assign(T& field, std::optional<T> value) {
    if (value) field = std::move(*value);
}

TextStyle ReadLettering(LayoutKeys& keys, TextStyle style = {}) {
    Assign(style.font, keys.String("font"));
    Assign(style.fontSize, keys.Number("fontSize"));
    Assign(style.lineGap, keys.Number("lineGap"));
    Assign(style.maxWidth, keys.Number("maxWidth"));
    Assign(style.outlineColor, keys.Color("outline"));
    Assign(style.outlineWidth, keys.Number("outlineWidth"));
    Assign(style.shadowColor, keys.Color("shadow"));
    Assign(style.shadowOffset, keys.Pair("shadowOffset"));
    Assign(style.align,
           keys.Choice<TextAlign>(
               "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}));
    return style;
}

template <class T>
Ref<T> MakeWithPicture(LayoutKeys& keys) {
    Ref<T> widget = Make<T>();
    if (const auto image = keys.String("image")) widget->SetImage(*image);
    if (const auto borders = keys.Sides("nine")) widget->SetNineSlice(*borders);
    return widget;
}

template <class T>
Ref<T> MakeWithBackdrop(LayoutKeys& keys) {
    Ref<T> container = MakeWithPicture<T>(keys);
    if (const auto color = keys.Color("background")) container->SetBackground(*color);
    if (const auto clip = keys.Flag("clip")) container->SetClipping(*clip);
    return container;
}

Ref<Widget> MakeContainer(LayoutKeys& keys) {
    return MakeWithBackdrop<Layout>(keys);
}

Ref<Widget> MakeScrollView(LayoutKeys& keys) {
    using enum ScrollView::Direction;
    const auto view = MakeWithBackdrop<ScrollView>(keys);
    const auto direction = keys.Choice<ScrollView::Direction>(
        "direction", {{"none", None}, {"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}});
    view->SetDirection(direction.value_or(Vertical));
    if (const auto size = keys.Extent("innerSize")) view->SetInnerSize(*size);
    if (const auto color = keys.Color("indicator")) view->SetIndicatorColor(*color);
    return view;
}

Ref<Widget> MakeImage(LayoutKeys& keys) {
    const auto image = MakeWithPicture<ImageView>(keys);
    image->SetKeepAspect(keys.Flag("keepAspect").value_or(false));
    image->SetFlippedX(keys.Flag("flipX").value_or(false));
    image->SetFlippedY(keys.Flag("flipY").value_or(false));
    return image;
}

Ref<Widget> MakeButton(LayoutKeys& keys) {
    const auto button = MakeWithPicture<Button>(keys);
    if (const auto image = keys.String("pressedImage")) button->SetPressedImage(*image);
    if (const auto image = keys.String("dimImage")) button->SetDimImage(*image);
    if (const auto color = keys.OpaqueColor("titleColor")) button->SetTitleColor(*color);
    if (const auto color = keys.OpaqueColor("pressedTitleColor")) button->SetPressedTitleColor(*color);
    if (const auto color = keys.OpaqueColor("dimTitleColor")) button->SetDimTitleColor(*color);
    if (const auto offset = keys.Pair("titleOffset")) button->SetTitleOffset(*offset);
    button->SetTitleStyle(ReadLettering(keys, button->TitleStyle()));
    button->SetTitle(keys.String("text").value_or(""));
    return button;
}

Ref<Widget> MakeText(LayoutKeys& keys) {
    using enum VerticalAlign;
    TextStyle style = ReadLettering(keys);
    Assign(style.area, keys.Extent("size"));
    Assign(style.verticalAlign,
           keys.Choice<VerticalAlign>("valign", {{"top", Top}, {"center", Center}, {"bottom", Bottom}}));
    return Make<Text>(keys.String("text").value_or(""), style);
}

Ref<Widget> MakeField(LayoutKeys& keys) {
    const auto field = Make<TextField>();
    field->SetStyle(ReadLettering(keys));
    field->SetWrapping(keys.Flag("wrap").value_or(false));
    field->SetMasked(keys.Flag("mask").value_or(false));
    field->SetMaxLength(std::max(0, keys.Integer("maxLength").value_or(0)));
    field->SetPlaceholder(keys.String("placeholder").value_or(""));
    if (const auto color = keys.OpaqueColor("placeholderColor")) field->SetPlaceholderColor(*color);
    field->SetText(keys.String("text").value_or(""));
    return field;
}

Ref<Widget> MakeBar(LayoutKeys& keys) {
    using enum LoadingBar::Direction;
    const auto bar = MakeWithPicture<LoadingBar>(keys);
    if (const auto percent = keys.Number("percent")) bar->SetPercent(*percent);
    bar->SetDirection(
        keys.Choice<LoadingBar::Direction>("direction", {{"right", Right}, {"left", Left}}).value_or(Right));
    return bar;
}

Ref<Widget> MakeCheckBox(LayoutKeys& keys) {
    const auto box = MakeWithPicture<CheckBox>(keys);
    if (const auto image = keys.String("checkImage")) box->SetCheckImage(*image);
    box->SetChecked(keys.Flag("checked").value_or(false));
    return box;
}

Ref<Widget> MakeAtlasText(LayoutKeys& keys) {
    const std::string image = keys.String("image").value_or("");
    const Size cell = keys.Extent("cell").value_or(Size());
    const auto text = Make<TextAtlas>(image, cell, keys.String("firstChar").value_or("0")[0]);
    text->SetText(keys.String("text").value_or(""));
    return text;
}

Ref<Widget> MakeBitmapText(LayoutKeys& keys) {
    const std::string font = keys.String("font").value_or("");
    return Make<TextBMFont>(font, keys.String("text").value_or(""));
}

Ref<Widget> MakeOfType(LayoutKeys& keys) {
    using Maker = Ref<Widget> (*)(LayoutKeys&);
    const Maker implied = keys.Has("image") ? MakeImage : keys.Has("text") ? MakeText : MakeContainer;
    const auto stated = keys.Choice<Maker>("type", {{"container", MakeContainer},
                                                    {"scroll", MakeScrollView},
                                                    {"image", MakeImage},
                                                    {"button", MakeButton},
                                                    {"text", MakeText},
                                                    {"field", MakeField},
                                                    {"bar", MakeBar},
                                                    {"checkbox", MakeCheckBox},
                                                    {"atlasText", MakeAtlasText},
                                                    {"bitmapText", MakeBitmapText}});
    return stated.value_or(implied)(keys);
}

void ReadCommonKeys(LayoutKeys& keys, Widget& widget) {
    if (const auto name = keys.String("name")) widget.SetName(*name);
    if (const auto tag = keys.Integer("tag")) widget.SetTag(*tag);
    if (const auto z = keys.Integer("z")) widget.SetZ(*z);
    if (const auto anchor = keys.Spot("anchor")) widget.SetAnchor(*anchor);
    if (const auto size = keys.Extent("size")) widget.SetContentSize(*size);
    if (const auto scale = keys.NumberOrPair("scale")) widget.SetScale(scale->x, scale->y);
    if (const auto color = keys.OpaqueColor("color")) widget.SetColor(*color);
    if (const auto opacity = keys.Integer("opacity")) widget.SetOpacity(std::clamp(*opacity, 0, 255));
    if (const auto visible = keys.Flag("visible")) widget.SetVisible(*visible);
    if (const auto enabled = keys.Flag("enabled")) widget.SetEnabled(*enabled);
    if (const auto bright = keys.Flag("bright")) widget.SetBright(*bright);
    if (const auto touchable = keys.Flag("touchable")) widget.SetTouchable(*touchable);
}

void Place(LayoutKeys& keys, Widget& widget, Widget* parent) {
    Point position = keys.Pair("at").value_or(Point());
    if (const auto pin = keys.Spot("pin"); pin && parent) {
        widget.SetPin(*pin);
        position += SpotOf(parent->ChildArea(), *pin);
    }
    widget.SetPosition(position);
    if (parent) parent->AddChild(&widget);
    if (const auto margins = keys.Sides("fill")) widget.SetFill(*margins);
}

}  // namespace

Ref<Widget> MakeWidget(LayoutKeys& keys, Widget* parent) {
    Ref<Widget> widget = MakeOfType(keys);
    ReadCommonKeys(keys, *widget);
    Place(keys, *widget, parent);
    return widget;
}

}  // namespace Engine
