#pragma once
// The game's fields for the script commands `expect value` and `probe value` (the engine
// reads positions, fills and audio; these are the game's own: "value" of a settings slider,
// "speed" of a bike, "boost" of the race's boost meter).
void register_script_fields();
