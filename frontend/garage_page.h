#pragma once
// The garage page's builder: the showroom (ten bikes in lit bays and the camera points) under
// the menu's "All_Bikes", and on the page the info panel, the buying and start controls, the
// swipe list of bike badges and the detail view, wired to BikeSelectionManager and
// CamManager. The bike table comes from content/bikes.json.
#include <engine/object.h>

namespace garage_page {

/// World units between two showroom bays along +x.
inline constexpr float kBaySpacing = 7.5f;

/// Fills the garage page `page`; `showroom` receives the showroom objects and `garage_cam`
/// is the camera that glides between the bikes. Call inside the menu scene's build.
void build(eng::GameObject* page, eng::GameObject* showroom, eng::GameObject* garage_cam);

}  // namespace garage_page
