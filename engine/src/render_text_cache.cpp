#include "render_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "render_fonts.h"

namespace eng {

namespace {
size_t pixel_bytes(const TextCache::Entry& e) {
  return static_cast<size_t>(e.w) * static_cast<size_t>(e.h) * 4;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity,
                     size_t budget_bytes)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(capacity < 1 ? 1 : capacity),
      budget_(budget_bytes) {}

TextCache::~TextCache() { clear(); }

void TextCache::clear() {
  for (auto& [key, e] : lru_) SDL_DestroyTexture(e.texture);
  lru_.clear();
  index_.clear();
  bytes_ = 0;
}

void TextCache::drop_last() {
  index_.erase(lru_.back().first);
  bytes_ -= pixel_bytes(lru_.back().second);
  SDL_DestroyTexture(lru_.back().second.texture);
  lru_.pop_back();
}

const TextCache::Entry* TextCache::get(const std::string& text, int pixels, bool bold,
                                       TextAlign align) {
  if (text.empty()) return nullptr;
  const bool multiline = text.find('\n') != std::string::npos;
  key_.assign(text);
  key_.push_back('\0');
  key_.append(std::to_string(pixels));
  key_.push_back(bold ? 'b' : 'r');
  if (multiline) key_.push_back(static_cast<char>('0' + static_cast<int>(align)));
  if (auto it = index_.find(key_); it != index_.end()) {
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
    s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  } else {
    s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!s) return nullptr;
  Entry e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.w = s->w;
  e.h = s->h;
  SDL_FreeSurface(s);
  if (!e.texture) return nullptr;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  e.frame = frame_;
  while (lru_.size() >= capacity_) drop_last();
  const size_t bytes = pixel_bytes(e);
  while (!lru_.empty() && bytes_ + bytes > budget_ && lru_.back().second.frame != frame_)
    drop_last();
  bytes_ += bytes;
  lru_.emplace_front(key_, e);
  index_[key_] = lru_.begin();
  return &lru_.front().second;
}

}  // namespace eng
