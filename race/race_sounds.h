#pragma once
// The race screens' sounds, in one place: the named operations of the game's sound player
// (`WinSound`, `FailedSound`, `NextBtnSound`, `HomeBtnSound`, `ResumeBtnSound`,
// `ButtonClickSound`) and the switch of its music channel's object. Every call is skipped
// while the game has no sound player.
#include <string_view>

namespace race_sounds {

inline constexpr std::string_view WinSound = "WinSound";
inline constexpr std::string_view FailedSound = "FailedSound";
inline constexpr std::string_view NextBtnSound = "NextBtnSound";
inline constexpr std::string_view HomeBtnSound = "HomeBtnSound";
inline constexpr std::string_view ResumeBtnSound = "ResumeBtnSound";
inline constexpr std::string_view ButtonClickSound = "ButtonClickSound";

/// Plays one of the operations above on the sound player, if there is one.
void play(std::string_view operation);
/// Activates or deactivates the object of the sound player's music channel, if there is one.
void set_music_channel_active(bool on);

}  // namespace race_sounds
