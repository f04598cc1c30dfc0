#pragma once
// BannerBgManager: paints the frames behind the banners — a coloured plate with a border and a
// tab reading "AD" (small and adaptive banner) or "ADVERTISEMENT" (big banner) — at each
// banner's position inside the screen's safe area, while the facade's showBannerBackground is
// set and the frame has a positive size. It also places the banners themselves on their
// frames.
//
// Sizes are density-independent units as a phone counts them: small frame 320 × 55, big frame
// 300 × 255, adaptive frame the screen's width × 35. One unit is kUnitsPerDp canvas units: the
// 1280 × 720 canvas counts as a screen of that many units, so a big banner in a corner leaves
// a centred dialog free.
#include <engine/component.h>
#include <engine/math.h>

#include <array>

namespace eng {
class GameObject;
}
enum class AdPosition;

class BannerBgManager : public eng::Component {
 public:
  enum class Frame { small = 0, adaptive = 1, big = 2 };
  static constexpr float kUnitsPerDp = 1.0f;
  static constexpr eng::Vec2 kSmallFrame{320, 55};
  static constexpr eng::Vec2 kBigFrame{300, 255};
  static constexpr float kAdaptiveHeight = 35;

  eng::Color frameColor = eng::Color::hex(0x101722, 0.92f);
  eng::Color borderColor = eng::Color::hex(0xffc93c, 0.85f);

  /// The frames and the banners on them (set by the builder).
  std::array<eng::GameObject*, 3> frames{};
  std::array<eng::GameObject*, 3> banners{};

  /// A frame's default size in density-independent units (`smart`: as wide as the screen;
  /// the adaptive frame always is).
  eng::Vec2 default_size(Frame f, bool smart) const;
  /// Sets a frame's size (density-independent units; 0 × 0 clears it) and position.
  void SetFrame(Frame f, eng::Vec2 size, AdPosition position);
  void ClearFrame(Frame f) { SetFrame(f, {0, 0}, position_[index(f)]); }
  eng::Vec2 frame_size(Frame f) const { return size_[index(f)]; }
  /// Shows or hides the banner that sits on frame `f`.
  void ShowBanner(Frame f, bool on);
  bool banner_shown(Frame f) const;

  /// Keeps the small and adaptive banners (and their frames) out of sight without taking them
  /// down, while a page that needs the top of the screen is open.
  void SetTopBannersHidden(bool hidden);
  bool top_banners_hidden() const { return top_hidden_; }

  /// Keeps frames and banners where they belong (the window may have been resized).
  void on_late_update() override;

 private:
  static int index(Frame f) { return static_cast<int>(f); }
  void place(Frame f);
  std::array<eng::Vec2, 3> size_{};
  std::array<AdPosition, 3> position_{};
  std::array<bool, 3> banner_on_{};
  bool top_hidden_ = false;
};
