#pragma once
// The menu scene "MainMenu": the backdrop, the two cameras, every front-end page and the
// loading overlays, driven by Menu.
void build_menu_scene();
