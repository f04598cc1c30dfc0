#pragma once
// Repeating pictures that scroll with their material's texture offset (MaterialOffset): each
// paints a pattern across its rect, shifted by offset.x pattern periods and cut at the rect's
// sides, so a belt seems to run without end.
#include <engine/ui_image.h>

namespace scroll_patterns {

/// Chevrons pointing right (">>>") in `mark` over a `base` band; one period is one chevron
/// and its gap, 1.4 × the band's height.
eng::Sprite chevrons(eng::Color mark, eng::Color base);
/// Floor planks seen from the side: alternating `a` / `b` boards with thin seams, one board
/// a period (2.5 × the rect's height), lighter at the top edge.
eng::Sprite planks(eng::Color a, eng::Color b);

}  // namespace scroll_patterns
