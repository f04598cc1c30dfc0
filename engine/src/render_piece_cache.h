#pragma once
// PieceCache: pictures of unchanging runs of the screen list (HUD panels, buttons, dials)
// kept in render-target textures of one SDL_Renderer. A run seen two frames in a row is drawn
// once into a texture of its bounding box and from then on copied as one quad: a CPU
// rasterizer such as Mesa's llvmpipe pays for every small translucent triangle edge, far more
// than for the pixels of one textured rectangle. The pictures hold premultiplied colour, so
// copying one over the frame equals drawing its shapes there one after the other.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace eng {

class PieceCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{0, 0, 0, 0};  // where it goes on the screen, pixels
    long long used = 0;         // frame it was last drawn in
  };

  /// A cache for `renderer`; off when it cannot draw into textures or blend premultiplied.
  explicit PieceCache(SDL_Renderer* renderer);
  ~PieceCache();
  PieceCache(const PieceCache&) = delete;
  PieceCache& operator=(const PieceCache&) = delete;

  bool available() const { return blend_ != SDL_BLENDMODE_INVALID; }
  /// The picture of a run, marking it used in `frame`; nullptr when there is none.
  const Entry* find(uint64_t key, long long frame);
  /// True when the run was seen in the frame before `frame` too (it is worth a picture);
  /// remembers it as seen in `frame` otherwise.
  bool seen_before(uint64_t key, long long frame);
  /// A cleared transparent picture for a run at `rect`, nullptr when none can be made (or the
  /// cache is full).
  Entry* add(uint64_t key, const SDL_Rect& rect, long long frame);
  /// Drops pictures not drawn for a while; call once a frame.
  void end_frame(long long frame);
  /// Drops every picture (a resize, a lost device, a scene unloaded).
  void clear();
  size_t size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_map<uint64_t, long long> seen_;  // key -> frame it was last seen uncached
  long long pixels_ = 0;
};

}  // namespace eng
