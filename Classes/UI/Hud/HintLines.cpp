/*
 * Keeps up to five lines, oldest first, and slides them all to their places after each Add. A line
 * leaves when its life ends or when a newer one needs the room.
 */
#include "UI/Hud/HintLines.h"

#include "Engine/Widgets/Text.h"

using namespace Actions;

namespace {

constexpr size_t kMaxLines = 5;
constexpr float kBottomY = 13;
constexpr float kLineStep = 23;
constexpr float kMoveSeconds = 0.2f;

}  // namespace

void HintLines::Init(Widget* area) {
    m_Area = area;
    m_Template = area->Child<Text>("template");
}

Point HintLines::NewestPosition() const {
    return {m_Area->ContentSize().width / 2, kBottomY};
}

void HintLines::Add(StringArg text, Ref<Action> life) {
    if (m_Lines.size() == kMaxLines) RemoveOldest();

    Text* label = m_Area->AddChild(Engine::CloneOf(*m_Template));
    label->SetName("line");
    label->SetText(text);
    label->SetScale(0);
    label->SetEnabled(true);
    // The removal is chained behind `life`, which must also scale the line up from 0 for it to be
    // seen.
    label->RunAction(Sequence(std::move(life), Call([this] { ShowStringOver(); })));
    m_Lines.push_back({label, nullptr});
    Arrange();
}

void HintLines::Clear() {
    while (!m_Lines.empty()) RemoveOldest();
}

void HintLines::RemoveOldest() {
    m_Lines.front().label->RemoveFromParent();
    m_Lines.pop_front();
}

void HintLines::Arrange() {
    // Starts one step above the oldest line's place, as the loop steps down first: three lines
    // start at 82 and go to 59, 36 and 13.
    Point place = NewestPosition() + Point{0, kLineStep * m_Lines.size()};
    for (auto& [label, move] : m_Lines) {
        place.y -= kLineStep;
        // Ends the earlier slide, so that two moves don't pull the line to different heights.
        label->StopAction(move.Get());
        move = label->RunAction(MoveTo(kMoveSeconds, place));
    }
}
