/*
 * Gives widgets two separate responses: feedback while they are touched, through the touch
 * handler, and a notification or keyboard focus, through the click handler. The functions that
 * take a `Feedback` install both; the one that takes a `Point` installs a click handler alone. The
 * handlers keep raw pointers, so what they point to must still exist when a click comes.
 */
#include "UI/Core/Clicks.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Widgets/TextField.h"
#include "VekMVC/Notify.h"

namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void UIAction::addScaleEffectAction(Widget& sender, TouchPhase phase, bool withSound) {
    if (withSound) addSoundAction(phase);
    // A move must not start a scaling action, or a held widget would grow back to 1 at the first
    // movement. Began shrinks it to 0.9, and the remaining phases restore it.
    if (phase == TouchPhase::Moved) return;
    sender.RunAction(Actions::ScaleTo(kPressSeconds, phase == TouchPhase::Began ? kPressedScale : 1));
}

void UIAction::addSoundAction(TouchPhase phase) {
    if (phase == TouchPhase::Began) Engine::Audio::PlayEffect("soundeffect/button.mp3");
}

void SetFeedback(Widget* widget, Feedback feedback) {
    // None leaves a touch handler set earlier in place; it does not clear it.
    if (feedback == Feedback::None) return;
    widget->OnTouch([feedback](Widget& sender, TouchPhase phase) {
        if (feedback == Feedback::Sound) {
            UIAction::addSoundAction(phase);
        } else {
            UIAction::addScaleEffectAction(sender, phase, feedback == Feedback::ScaleAndSound);
        }
    });
}

void NotifyOnClick(Widget* widget, int notification, Feedback feedback) {
    SetFeedback(widget, feedback);
    widget->OnClick([notification] { Notify(notification); });
}

void NotifyTagOnClick(Widget* widget, int notification, Feedback feedback) {
    SetFeedback(widget, feedback);
    // The tag is read at the click and not captured here, so a widget may be bound first and
    // tagged later.
    widget->OnClick([widget, notification] { Notify(notification, Vek::IntToPtr(widget->Tag())); });
}

void NotifyTagOnClick(Widget* widget, int notification, Point* touchPoint) {
    // Each click writes through the pointer, so the `Point` has to live as long as this handler.
    widget->OnClick([widget, notification, touchPoint] {
        *touchPoint = widget->LastTouch().location;
        Notify(notification, Vek::IntToPtr(widget->Tag()));
    });
}

void FocusOnClick(Widget* box, TextField* field) {
    box->OnClick([field] { field->Focus(); });
}
