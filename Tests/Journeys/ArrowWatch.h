#pragma once

#include <set>
#include <string>

#include "Engine/Formats/Image.h"
#include "Engine/Widgets/ImageView.h"
#include "EngineTypes.h"

/// Looks, frame by frame, at the tutorial's arrow, and gathers each fault once as "at <time>: <what>". While a mission
/// that the tutorial guides is open, no window moves and no monster that the tutorial is not about is chosen, an arrow
/// has to be drawn, whole on the screen, on a widget that a touch at the arrow's tip reaches, and it may not be missing
/// for longer than a player waits for it.
class ArrowWatch {
public:
    /// Game time.
    static constexpr double kPatience = 3;

    /// Takes in the frame that is drawn now.
    void Look();

    const std::set<std::string>& Faults() const { return m_Faults; }

    /// The arrow's picture, and its painted part in pixels from the top-left corner.
    static const Engine::Image& Picture();
    static Rect PaintedPart();

private:
    /// The drawn arrow; null when there is none.
    static const ImageView* Arrow();
    /// Where the arrow's picture is painted now, on the screen.
    static Rect PaintedBox(const ImageView& arrow);
    /// A guided mission is open, and the screen holds still.
    static bool IsGuiding();
    /// Empty when the arrow can be followed; else why not.
    static std::string WhyNotFollowed();

    double m_Since = 0;
    bool m_Told = false;
    std::set<std::string> m_Faults;
};
