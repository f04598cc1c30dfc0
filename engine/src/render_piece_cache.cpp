/*
 * Keeps render-target textures under 64-bit keys, plus a second map of keys met but not yet given
 * a texture. A key goes through seen_before() until it turns up two frames running, add() then
 * makes its texture, and find() returns that from then on. Ages are differences of frame numbers,
 * so the counter passed in must rise by one per frame.
 */
#include "render_piece_cache.h"

#include <iterator>

namespace eng {

namespace {
// A picture not drawn for this many frames is dropped.
constexpr long long kKeepFrames = 90;
// At most this many pictures and pixels (32 MiB of texture) at once.
constexpr size_t kMaxEntries = 160;
constexpr long long kMaxPixels = 8ll << 20;
}  // namespace

// Either early return or a refused blend mode leaves blend_ invalid, so available() is false and
// add() returns nullptr.
PieceCache::PieceCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!renderer_ || !SDL_RenderTargetSupported(renderer_)) return;
  // Probe once: a renderer that cannot blend premultiplied colour keeps drawing shapes.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_Texture* probe =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
  if (!probe) return;
  if (SDL_SetTextureBlendMode(probe, premultiplied) == 0) blend_ = premultiplied;
  SDL_DestroyTexture(probe);
}

PieceCache::~PieceCache() { clear(); }

void PieceCache::clear() {
  for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
  entries_.clear();
  seen_.clear();
  pixels_ = 0;
}

const PieceCache::Entry* PieceCache::find(uint64_t key, long long frame) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.used = frame;
  return &it->second;
}

bool PieceCache::seen_before(uint64_t key, long long frame) {
  auto [it, added] = seen_.try_emplace(key, frame);
  if (added) return false;
  // Only the frame directly before counts: seen at 7 and again at 8 gives true, at 7 and then 9
  // false. A second call within frame 8 also gives false.
  const bool before = it->second == frame - 1;
  it->second = frame;
  return before;
}

PieceCache::Entry* PieceCache::add(uint64_t key, const SDL_Rect& rect, long long frame) {
  const long long px = static_cast<long long>(rect.w) * rect.h;
  if (!available() || rect.w <= 0 || rect.h <= 0 || entries_.size() >= kMaxEntries ||
      pixels_ + px > kMaxPixels)
    return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     rect.w, rect.h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, blend_);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  seen_.erase(key);
  pixels_ += px;
  // An unordered_map does not move its elements when it grows, so the returned pointer holds until
  // this entry is erased.
  Entry& e = entries_[key];
  e = {t, rect, frame};
  return &e;
}

void PieceCache::end_frame(long long frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A picture last used in frame 100 survives the call for 190 and goes at 191.
    if (frame - it->second.used > kKeepFrames) {
      pixels_ -= static_cast<long long>(it->second.rect.w) * it->second.rect.h;
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = seen_.begin(); it != seen_.end();)
    it = frame - it->second > 1 ? seen_.erase(it) : std::next(it);
}

}  // namespace eng
