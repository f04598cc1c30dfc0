#pragma once
// The splash scene, the game's first: the backdrop and logo, the privacy consent panel and
// the loading overlay, driven by Splash.
void build_splash_scene();
