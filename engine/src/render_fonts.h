#pragma once
// FontLibrary: the game's two font files (regular and bold) opened at the pixel sizes asked
// for, with text measuring. A font that cannot be opened is reported once and its text is
// skipped.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/math.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Replaces the font files (closes every open size).
  void set_paths(const std::string& regular, const std::string& bold);
  /// The font at a pixel size (clamped to 2..512), or nullptr when its file cannot be opened.
  TTF_Font* font(int pixels, bool bold);
  /// Size in pixels of a (multi-line) text drawn at `pixels`; an estimate without a font.
  Vec2 measure(const std::string& text, int pixels, bool bold);

 private:
  void close_all();
  bool ttf_ = false;
  std::string paths_[2];
  bool failed_[2] = {false, false};
  struct Open {
    TTF_Font* font = nullptr;
    uint64_t used = 0;  // when it was last asked for
  };
  std::map<std::pair<int, bool>, Open> open_;
  uint64_t asks_ = 0;
};

}  // namespace eng
