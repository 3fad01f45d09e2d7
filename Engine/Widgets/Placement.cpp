#include "Engine/Widgets/Placement.h"

namespace Engine {
namespace {

struct Span {
    float start;
    float length;
};

Span KeepMargins(Span span, std::optional<float> before, std::optional<float> after, Span area) {
    if (before && after) span.length = std::max(0.0f, area.length - *before - *after);
    if (before) return {area.start + *before, span.length};
    if (after) return {area.start + area.length - *after - span.length, span.length};
    return span;
}

}  // namespace

Rect KeepMargins(const Rect& rect, const Margins& margins, const Rect& area) {
    const Span x =
        KeepMargins({rect.MinX(), rect.size.width}, margins.left, margins.right, {area.MinX(), area.size.width});
    const Span y =
        KeepMargins({rect.MinY(), rect.size.height}, margins.bottom, margins.top, {area.MinY(), area.size.height});
    return {x.start, y.start, x.length, y.length};
}

}  // namespace Engine
