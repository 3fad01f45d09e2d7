/*
 * Drives the overlays by actions whose last step cleans up: a toast or item picture removes itself
 * when its life ends, and a notice empties its line, waits, then reports its tag. Toasts sit in a
 * deque, oldest first, and a toast's index there fixes its height on the screen. The low-health
 * pulse has no action; `Update` computes its opacity from the time since it was switched on.
 */
#include "UI/Hud/TopPanel.h"

#include <cmath>

#include "Scene/Task/GameClock.h"
#include "UI/Core/PanelKit.h"
#include "UI/Core/PanelZ.h"
#include "UI/Core/VisibleRect.h"
#include "UI/Widgets/AddWidget.h"

using namespace Actions;

namespace {

constexpr size_t kMaxToasts = 5;
constexpr size_t kMaxItemHints = 12;
constexpr float kBroadcastY = 2;
constexpr double kFlashRate = 5;  // Radians a second.

Point ToastPosition(size_t index) {
    // The oldest toast stands 150 above the centre and each later one 30 lower, so the fifth,
    // index 4, is at 150 - 120 = 30.
    return VisibleRect::center() + Point{0, 150 - 30.0f * index};
}

}  // namespace

void TopPanel::init() {
    m_ToastTemplate = Find<Text>("template");
    m_ItemHints = Find("items");
    m_Flash = Find("flash");
    m_BroadcastBox = Find("container");
    // All runs of a notice hang on this one widget, so moving it rolls them together and clearing
    // its children leaves the strip itself alone.
    m_BroadcastLine = AddWidget(m_BroadcastBox->Child("broadcast"), "line", Make<Widget>(), {}, {});
}

void TopPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    if (visible) SetZ(PanelZ::kTop);
}

void TopPanel::onChangeMap() {
    while (!m_Toasts.empty()) RemoveOldestString();
    m_ItemHints->RemoveAllChildren();
    // Only the text goes. The action on `m_BroadcastLine` is not stopped here, so its closing
    // calls are still due.
    ClearBroadcastContents();
    m_BroadcastBox->SetVisible(false);
}

Point TopPanel::GetShowingStringNextPosition() const {
    return ToastPosition(m_Toasts.size());
}

std::vector<const Widget*> TopPanel::GetToasts() const {
    std::vector<const Widget*> toasts;
    for (const stShowingString& toast : m_Toasts) toasts.push_back(toast.label);
    return toasts;
}

void TopPanel::ShowString(StringArg text, Ref<Action> life, Ref<Action> move) {
    const bool full = m_Toasts.size() == kMaxToasts;
    if (full) RemoveOldestString();

    Text* label = GetRoot()->AddChild(Engine::CloneOf(*m_ToastTemplate));
    label->SetName("toast");
    label->SetText(text);
    label->SetScale(0);
    label->SetEnabled(true);
    // `ShowStringOver` removes the front of the deque and not this label, so lives must end in the
    // order the toasts came; a shorter life would take away an older toast.
    label->RunAction(Sequence(std::move(life), Call([this] { ShowStringOver(); })));
    label->RunAction(move);
    // The move is kept apart from the life, so that `ArrangeStrings` can replace the one without
    // ending the other.
    m_Toasts.push_back({label, std::move(move)});
    // With five toasts up, `GetShowingStringNextPosition` gave the place of index 5. Pushing out
    // the oldest makes this one index 4, so its move is redirected along with the rest.
    if (full) ArrangeStrings();
}

void TopPanel::ShowStringOver() {
    RemoveOldestString();
    ArrangeStrings();
}

void TopPanel::RemoveOldestString() {
    m_Toasts.front().label->RemoveFromParent();
    m_Toasts.pop_front();
}

void TopPanel::ArrangeStrings() {
    for (size_t i = 0; i < m_Toasts.size(); ++i) {
        auto& [label, move] = m_Toasts[i];
        // Stopping all actions would also drop the life, and the toast would not be taken down
        // when its time is up.
        label->StopAction(move.Get());
        move = label->RunAction(MoveTo(0.2f, ToastPosition(i)));
    }
}

void TopPanel::ShowItemHint(StringArg image, Ref<Action> life, Ref<Action> shrink, Ref<Action> fade) {
    if (m_ItemHints->Children().size() >= kMaxItemHints) return;
    ImageView* picture = m_ItemHints->AddChild(Make<ImageView>(image));
    picture->SetScale(0);
    // Pictures may end in any order, since each removes itself by its own pointer.
    picture->RunAction(Sequence(std::move(life), Call([picture] { ShowImageOver(picture); })));
    picture->RunAction(std::move(shrink));
    picture->RunAction(std::move(fade));
}

void TopPanel::ShowImageOver(ImageView* picture) {
    picture->RemoveFromParent();
}

void TopPanel::ShowBroadcast(const std::vector<stBroadcast>& runs, float duration, float pause, int tag) {
    ClearBroadcastContents();
    float width = 0;
    for (const stBroadcast& run : runs) {
        // Each run starts where the last one ended: runs 120 and 80 wide stand at 0 and 120, and
        // `width` ends at 200.
        Text* text = AddWidget(m_BroadcastLine, "text", Make<Text>(run.text), {0, 0.5f}, {width, 0});
        text->SetColor(run.color);
        width += text->ContentSize().width;
    }

    const float edge = m_BroadcastBox->ContentSize().width / 2;
    m_BroadcastBox->SetVisible(true);
    m_BroadcastLine->SetPosition({edge, kBroadcastY});
    // Cuts off an earlier notice with its closing calls, so its tag is not reported, and it cannot
    // clear or hide the new one.
    m_BroadcastLine->StopAllActions();
    // With a strip 400 wide and a line of 200, x goes from 200 to -400, where the line's right end
    // is at -200. The duration is fixed, so longer notices roll faster.
    m_BroadcastLine->RunAction(Sequence(MoveTo(duration, {-width - edge, kBroadcastY}),
                                        Call([this] { CB_HideBroadcast(); }), Delay(pause),
                                        Call([this, tag] { CB_BroadcastOver(tag); })));
}

void TopPanel::CB_HideBroadcast() {
    ClearBroadcastContents();
}

void TopPanel::CB_BroadcastOver(int tag) {
    // Hidden before the notification, so that a listener may start the next notice at once without
    // having it hidden here.
    m_BroadcastBox->SetVisible(false);
    Notify(UI_MAIN_BROADCAST_OVER, Vek::IntToPtr(tag));
}

void TopPanel::ClearBroadcastContents() {
    m_BroadcastLine->RemoveAllChildren();
}

void TopPanel::SethintHp(bool on) {
    // Repeating the same state must not reset `m_FlashStart`, or the pulse would jump back to its
    // beginning.
    if (m_Flash->IsVisible() == on) return;
    m_Flash->SetVisible(on);
    m_FlashStart = GameClock::Now();
}

void TopPanel::Update(double gameTime) {
    if (!m_Flash->IsVisible()) return;
    // The cosine is mapped from -1..1 to 0..255. The pulse starts fully opaque, fades out after
    // about 0.63 seconds and is back after about 1.26.
    m_Flash->SetOpacity(static_cast<uint8_t>((std::cos(kFlashRate * (gameTime - m_FlashStart)) + 1) / 2 * 255));
}
