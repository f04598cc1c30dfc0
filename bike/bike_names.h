#pragma once
// Names of the bike subsystem: touch-button objects, animation triggers and parameters, timed
// operations, debug lines. Everything that matches a name elsewhere (scripts, scenes, the
// animator) refers to these symbols.
#include <string_view>

namespace bike_names {

// --- the touch-controls overlay ---
inline constexpr std::string_view ControlsResource = "UICamera(Controls)";
inline constexpr std::string_view ControlsCamera = "ControlsCamera";
inline constexpr std::string_view ForwardInput = "ForwardInput";
inline constexpr std::string_view BackwardInput = "BackwardInput";
inline constexpr std::string_view LeftLean = "LeftLean";
inline constexpr std::string_view RightLean = "RightLean";
inline constexpr std::string_view JumpLean = "JumpLean";
/// The object that carries UiCamButton (its `bikeJump` is JumpLean).
inline constexpr std::string_view UiCamButtonHolder = "UiCamButton";

// --- race-screen objects a player presses (named after the race's fields) ---
inline constexpr std::string_view stuntBtn = "stuntBtn";
inline constexpr std::string_view skipBtn = "skipBtn";
/// The player's boost button on the race screen (held down while boosting).
inline constexpr std::string_view boostBtn = "boostBtn";
/// The race help panel's continue button (the drivers tap through it).
inline constexpr std::string_view helpContinueBtn = "helpContinueBtn";

// --- animation vocabulary ---
inline constexpr std::string_view SittingIdle = "SittingIdle";
inline constexpr std::string_view LeanBackward = "LeanBackward";
inline constexpr std::string_view LeanForward = "LeanForward";
inline constexpr std::string_view HalfIdle = "HalfIdle";
/// Stunt triggers are this followed by 1 … 8.
inline constexpr std::string_view Stunt = "Stunt";
/// Integer parameter of the rider's animator.
inline constexpr std::string_view CharPoseNo = "CharPoseNo";
/// Animation event at the end of every stunt.
inline constexpr std::string_view StuntEnd = "StuntEnd";

// --- timed operations ---
inline constexpr std::string_view ResetForce = "ResetForce";
inline constexpr std::string_view RemoveBlastEff = "RemoveBlastEff";
inline constexpr std::string_view EnableResettingImg = "EnableResettingImg";
inline constexpr std::string_view ResetBike = "ResetBike";
inline constexpr std::string_view NormalSpeed = "NormalSpeed";
inline constexpr std::string_view NormalizeCharAnim = "NormalizeCharAnim";
inline constexpr std::string_view NormalizeCharAnim_Ai = "NormalizeCharAnim_Ai";
inline constexpr std::string_view Randomanim = "Randomanim";

// --- sound player operations ---
inline constexpr std::string_view BikeupSound = "BikeupSound";
inline constexpr std::string_view BikeDownSound = "BikeDownSound";
inline constexpr std::string_view StuntSound = "StuntSound";

// --- keys and texts ---
inline constexpr std::string_view SpeedTextPrefix = "Speed : ";
inline constexpr std::string_view StuntLandingLine =
    "show level fail because doing stunts on ground ";
inline constexpr std::string_view PlayerTag = "Player";

}  // namespace bike_names
