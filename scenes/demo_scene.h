#pragma once
// The engine's demo scene: a box falling on a chain terrain, a button that changes a text and
// plays a click. It shows every engine layer working without any game code.
void build_demo_scene();
