/*
 * Plays short floating effects on the top panel, where each effect is a set of sequences that run
 * side by side.
 */
#include "Scene/Task/ScreenTasks.h"

#include "UI/Core/UIAdmin.h"
#include "UI/Hud/TopPanel.h"

using namespace Actions;

FloatScreenTextTask::FloatScreenTextTask(StringArg text, Point start, Point end, float delay)
    : FTask(delay, 0), m_Text(text), m_Start(start), m_End(end) {
    if (delay > 0) return;
    // With no delay the text is shown during construction, and the state is then set to done so
    // that Init is not due again.
    FloatScreenTextTask::Init();
    FTask::SetState(TASK_STATE_DONE);
}

void FloatScreenTextTask::Init() {
    UIAdmin::SetVisible<TopPanel>(true)->ShowString(
        m_Text, Sequence(Place(m_Start), ScaleTo(0.1f, 1), Delay(1.5f), FadeOut(0.4f)),
        Sequence(Delay(0.1f), MoveTo(0.3f, m_End)));
}

FloatScreenImageTask::FloatScreenImageTask(StringArg image, Point start, Point end, float delay)
    : FTask(delay, 0), m_Image(image), m_Start(start), m_End(end) {}

void FloatScreenImageTask::Init() {
    // Shrinking and fading wait 0.45 s, which is 0.15 + 0.3, and so begin together with the move.
    // They last 0.8 s against its 0.6 s.
    UIAdmin::SetVisible<TopPanel>(true)->ShowItemHint(
        m_Image, Sequence(Place(m_Start), FadeIn(0), ScaleTo(0.15f, 1.4f), Delay(0.3f), MoveTo(0.6f, m_End)),
        Sequence(Delay(0.45f), ScaleTo(0.8f, 0)), Sequence(Delay(0.45f), FadeOut(0.8f)));
}
