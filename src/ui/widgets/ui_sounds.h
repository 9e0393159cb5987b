// The effects that sound the same all through the game.
#pragma once

namespace pavolia {

inline constexpr const char* kButtonSound = "UI/button_common";
/// Goes with everything that slides on or off the screen.
inline constexpr const char* kSlideSound = "UI/RopeSwing";
inline constexpr const char* kSparkleSound = "UI/shiny";
inline constexpr const char* kSwooshSound = "UI/swoosh";

}  // namespace pavolia
