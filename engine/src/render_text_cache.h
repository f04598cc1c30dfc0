#pragma once
// TextCache: rendered texts as white textures of one SDL_Renderer, keyed by (string, pixel
// size, bold, alignment) and dropped least recently used first. Colour comes from the
// texture's colour and alpha mod at draw time, so one texture serves every colour.
// A text that grows on screen (the start countdown) is a new texture every frame, each of
// them large: the cache keeps to a budget of pixels as well as a count, but never drops a
// texture the frame being drawn has used, so a busy screen is not rendered anew every frame.
// A painter that copies labels into its surface itself keeps each one as 8-bit coverage
// instead (a quarter of the bytes), with its last stretched size beside it; a texture is
// made from the coverage only if SDL must copy the label after all.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render.h"

namespace eng {

class FontLibrary;

class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // kept coverage: made by texture() when first asked for
    int w = 0, h = 0;
    uint64_t frame = 0;              // the frame that last used it
    std::vector<uint8_t> coverage;   // w x h, when coverage is kept
    std::vector<uint8_t> stretched;  // the coverage stretched to stretched_w x stretched_h
    int stretched_w = 0, stretched_h = 0;
  };

  /// Caches up to `capacity` textures for `renderer`, holding about `budget_bytes` of pixels.
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t capacity = 384,
            size_t budget_bytes = size_t{2} << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of a text at a pixel size, rendering it on a miss; nullptr when there is no
  /// font or the text is empty.
  const Entry* get(const std::string& text, int pixels, bool bold, TextAlign align);
  void clear();
  /// Keep labels as coverage (for a painter that copies them itself) or as textures; the
  /// cache is emptied when this changes.
  void keep_coverage(bool on);
  bool keeps_coverage() const { return coverage_; }
  /// The entry's texture, made from its coverage if it has none yet; nullptr if that fails.
  SDL_Texture* texture(const Entry& e);
  /// The entry's coverage stretched to w x h (SDL's linear stretch), kept until another size
  /// is asked for; nullptr without coverage or when it cannot be stretched.
  const uint8_t* stretched(const Entry& e, int w, int h);
  /// A new frame begins: textures the last one used may be dropped again.
  void next_frame() { ++frame_; }
  size_t size() const { return lru_.size(); }
  /// Bytes of pixels the cached textures hold.
  size_t bytes() const { return bytes_; }

 private:
  using Lru = std::list<std::pair<std::string, Entry>>;
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  size_t capacity_, budget_;
  size_t bytes_ = 0;
  bool coverage_ = false;
  uint64_t frame_ = 1;
  Lru lru_;  // most recent first
  std::unordered_map<std::string, Lru::iterator> index_;
  std::string key_;
  void drop_last();
};

}  // namespace eng
