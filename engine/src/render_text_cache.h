#pragma once
// TextCache: rendered texts as white textures of one SDL_Renderer, keyed by (string, pixel
// size, bold, alignment) and dropped least recently used first. Colour comes from the
// texture's colour and alpha mod at draw time, so one texture serves every colour.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render.h"

namespace eng {

class FontLibrary;

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };

  /// Caches up to `capacity` textures for `renderer`.
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity = 384);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of a text at a pixel size, rendering it on a miss; nullptr when there is no
  /// font or the text is empty.
  const Entry* get(const std::string& text, int pixels, bool bold, TextAlign align);
  void clear();
  size_t size() const { return lru_.size(); }

 private:
  using Lru = std::list<std::pair<std::string, Entry>>;
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  size_t capacity_;
  Lru lru_;  // most recent first
  std::unordered_map<std::string, Lru::iterator> index_;
  std::string key_;
};

}  // namespace eng
