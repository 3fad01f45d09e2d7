#pragma once

#include "EngineTypes.h"

/// What a widget does under the finger, before any click.
enum class Feedback {
    None,
    Sound,
    Scale,
    ScaleAndSound,
};

namespace UIAction {

/// Shrinks the widget while it is held.
void addScaleEffectAction(Widget& sender, TouchPhase phase, bool withSound);
/// Plays the click as a touch begins, whatever the sound setting.
void addSoundAction(TouchPhase phase);

}  // namespace UIAction

/// Takes the widget's touch handler, and leaves its click handler free.
void SetFeedback(Widget* widget, Feedback feedback);

/// A click sends the notification without a body.
void NotifyOnClick(Widget* widget, int notification, Feedback feedback = Feedback::None);

/// A click sends the notification with the tag that the widget has at that moment.
void NotifyTagOnClick(Widget* widget, int notification, Feedback feedback = Feedback::None);

/// The same, after storing where on the screen the finger lifted: the place for a menu.
void NotifyTagOnClick(Widget* widget, int notification, Point* touchPoint);

/// A click on the box around a text field gives the field the keyboard.
void FocusOnClick(Widget* box, TextField* field);
