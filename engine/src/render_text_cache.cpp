/*
 * Renders strings through SDL_ttf once and hands the result back on later requests, as white
 * textures or as 8-bit alpha. A request to get() builds a key, looks it up in the index and, on a
 * miss, renders, evicts from the back of the list and inserts at the front. The list owns the
 * entries while the index holds iterators into it, so both change together. The running byte total
 * must follow each buffer or texture that an entry gains or loses, because eviction relies on it.
 */
#include "render_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>

#include "render_blit.h"
#include "render_fonts.h"

namespace eng {

namespace {
// Counts what an entry holds now: a 100 x 20 label is 8000 bytes as a texture but 2000 as
// coverage.
size_t pixel_bytes(const TextCache::Entry& e) {
  return (e.texture ? static_cast<size_t>(e.w) * static_cast<size_t>(e.h) * 4 : 0) +
         e.coverage.size() + e.stretched.size();
}

// A white label's alpha; false when the surface cannot be read as ARGB.
bool read_coverage(SDL_Surface* s, std::vector<uint8_t>& out) {
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? s
                          : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  out.resize(static_cast<size_t>(argb->w) * argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch, since a surface may pad them; the output is packed at exactly w
    // bytes a row.
    const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      static_cast<size_t>(y) * argb->pitch);
    uint8_t* q = out.data() + static_cast<size_t>(y) * argb->w;
    for (int x = 0; x < argb->w; ++x) q[x] = static_cast<uint8_t>(p[x] >> 24);
  }
  if (argb != s) SDL_FreeSurface(argb);
  return true;
}

SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* s) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}
}  // namespace

// A capacity of 0 becomes 1, otherwise the eviction loop in get() would go on to drop from an
// empty list.
TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity,
                     size_t budget_bytes)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(capacity < 1 ? 1 : capacity),
      budget_(budget_bytes) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  for (auto& [key, e] : lru_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  lru_.clear();
  index_.clear();
  bytes_ = 0;
}

void TextCache::drop_last() {
  // The index entry goes first, while the key in the list node still exists.
  index_.erase(lru_.back().first);
  bytes_ -= pixel_bytes(lru_.back().second);
  if (lru_.back().second.texture) SDL_DestroyTexture(lru_.back().second.texture);
  lru_.pop_back();
}

void TextCache::keep_coverage(bool on) {
  if (on == coverage_) return;
  // An entry is built in one form or the other, so entries made under the old setting cannot stay.
  clear();
  coverage_ = on;
}

SDL_Texture* TextCache::texture(const Entry& e) {
  if (e.texture || e.coverage.empty()) return e.texture;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, e.w, e.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < e.h; ++y) {
    Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                          static_cast<size_t>(y) * s->pitch);
    const uint8_t* q = e.coverage.data() + static_cast<size_t>(y) * e.w;
    // Rebuilds white pixels with the coverage as alpha: 128 becomes 0x80ffffff.
    for (int x = 0; x < e.w; ++x) p[x] = (Uint32{q[x]} << 24) | 0x00ffffffu;
  }
  Entry& kept = const_cast<Entry&>(e);  // entries are the cache's own, handed out read-only
  kept.texture = make_texture(renderer_, s);
  SDL_FreeSurface(s);
  // The total can pass the budget here, as nothing is evicted until the next miss in get().
  if (kept.texture) bytes_ += static_cast<size_t>(e.w) * static_cast<size_t>(e.h) * 4;
  return kept.texture;
}

const uint8_t* TextCache::stretched(const Entry& e, int w, int h) {
  if (e.coverage.empty()) return nullptr;
  Entry& kept = const_cast<Entry&>(e);
  if (e.stretched_w != w || e.stretched_h != h || e.stretched.empty()) {
    // The old size is subtracted before the buffer is refilled; on failure the buffer is emptied,
    // so the total still matches.
    bytes_ -= e.stretched.size();
    kept.stretched_w = kept.stretched_h = 0;
    if (!stretch_coverage({e.coverage.data(), e.w, e.h}, w, h, kept.stretched)) {
      kept.stretched.clear();
      return nullptr;
    }
    kept.stretched_w = w;
    kept.stretched_h = h;
    bytes_ += e.stretched.size();
  }
  return e.stretched.data();
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixels, bool bold,
                                       TextAlign align) {
  if (text.empty()) return nullptr;
  const bool multiline = text.find('\n') != std::string::npos;
  key_.assign(text);
  // The separator keeps text and size apart: without it "A1" at 2 and "A" at 12 would both give
  // "A12r".
  key_.push_back('\0');
  key_.append(std::to_string(pixels));
  key_.push_back(bold ? 'b' : 'r');
  // Alignment matters only between lines, so a single-line text shares one entry across
  // alignments.
  if (multiline) key_.push_back(static_cast<char>('0' + static_cast<int>(align)));
  if (auto it = index_.find(key_); it != index_.end()) {
    // Splicing moves the node without copying it, so the stored iterator and entry pointers stay
    // valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->second.frame = frame_;
    return &it->second->second;
  }
  TTF_Font* font = fonts_.font(pixels, bold);
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = nullptr;
  if (multiline) {
    TTF_SetFontWrappedAlign(font, align == TextAlign::left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    // Wrap width 0 breaks lines only at newlines.
    s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  } else {
    s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!s) return nullptr;
  Entry e;
  e.w = s->w;
  e.h = s->h;
  bool made = false;
  if (coverage_) {
    made = read_coverage(s, e.coverage);
  } else {
    e.texture = make_texture(renderer_, s);
    made = e.texture != nullptr;
  }
  SDL_FreeSurface(s);
  if (!made) return nullptr;
  e.frame = frame_;
  while (lru_.size() >= capacity_) drop_last();
  // Measured before the move below empties the entry's buffers.
  const size_t bytes = pixel_bytes(e);
  // The list is ordered by last use, so once the back entry belongs to this frame, so do those
  // ahead of it.
  while (!lru_.empty() && bytes_ + bytes > budget_ && lru_.back().second.frame != frame_)
    drop_last();
  bytes_ += bytes;
  lru_.emplace_front(key_, std::move(e));
  index_[key_] = lru_.begin();
  return &lru_.front().second;
}

}  // namespace eng
