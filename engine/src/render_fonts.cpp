#include "render_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log.h"

namespace eng {

namespace {
// Open sizes kept at once; world text settles on a few sizes, UI text on a dozen. A text
// growing on screen asks for a new size every frame, each open size holding a hundred
// kilobytes or so of outlines and shaping tables: the one unused longest is closed.
constexpr size_t kMaxOpenFonts = 16;
}  // namespace

FontLibrary::FontLibrary() {
  paths_[0] = DIRTLINE_FONT_PATH;
  paths_[1] = DIRTLINE_FONT_BOLD_PATH;
  ttf_ = TTF_Init() == 0;  // counted by SDL_ttf; the destructor's TTF_Quit balances it
  if (!ttf_) error_log(std::string("Text disabled: SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  close_all();
  if (ttf_) TTF_Quit();
}

void FontLibrary::close_all() {
  for (auto& [key, f] : open_) TTF_CloseFont(f.font);
  open_.clear();
}

void FontLibrary::set_paths(const std::string& regular, const std::string& bold) {
  close_all();
  paths_[0] = regular;
  paths_[1] = bold;
  failed_[0] = failed_[1] = false;
}

TTF_Font* FontLibrary::font(int pixels, bool bold) {
  if (!ttf_ || failed_[bold]) return nullptr;
  pixels = std::clamp(pixels, 2, 512);
  auto key = std::make_pair(pixels, bold);
  ++asks_;
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.used = asks_;
    return it->second.font;
  }
  if (open_.size() >= kMaxOpenFonts) {
    auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
      return a.second.used < b.second.used;
    });
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
  TTF_Font* f = TTF_OpenFont(paths_[bold].c_str(), pixels);
  if (!f) {
    failed_[bold] = true;
    error_log("Font missing: cannot open '" + paths_[bold] + "' (" + TTF_GetError() +
              "); its text is not drawn");
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  open_[key] = {f, asks_};
  return f;
}

Vec2 FontLibrary::measure(const std::string& text, int pixels, bool bold) {
  TTF_Font* f = font(pixels, bold);
  int lines = 1;
  for (char ch : text) lines += ch == '\n';
  if (!f) {
    size_t longest = 0, cur = 0;
    for (char ch : text) {
      cur = ch == '\n' ? 0 : cur + 1;
      longest = std::max(longest, cur);
    }
    return {0.6f * static_cast<float>(pixels * longest), 1.2f * static_cast<float>(pixels * lines)};
  }
  int width = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    int w = 0, h = 0;
    if (end > start) TTF_SizeUTF8(f, text.substr(start, end - start).c_str(), &w, &h);
    width = std::max(width, w);
    start = end + 1;
  }
  int height = TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace eng
