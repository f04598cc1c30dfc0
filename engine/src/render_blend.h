#pragma once

#include <SDL.h>

namespace eng {

// x / 255 for both 16-bit halves of a word at once (each half at most 255 * 255): exact, as
// (x + 1 + (x >> 8)) >> 8 is for every such x. The software fills and copies blend with it
// the way SDL's software renderer does.
inline Uint32 div255_pair(Uint32 x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace eng
