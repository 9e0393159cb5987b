// The names of the events on the bus, each with the arguments that raiser and listener must agree on.
#pragma once

namespace pavolia {

// The subtitle bar
inline constexpr char EVENT_SKIP_TEXT[] = "EVENT_SKIP_TEXT";
/// (std::string text, float typingSeconds)
inline constexpr char EVENT_SHOW_TIMELINE_TEXT[] = "EVENT_SHOW_TIMELINE_TEXT";
/// A spoken line's `typingSeconds` are this much shorter than its voice.
inline constexpr float kTypingLeadSeconds = 0.2f;
inline constexpr char EVENT_HIDE_TIMELINE_TEXT[] = "EVENT_HIDE_TIMELINE_TEXT";
/// (float seconds)
inline constexpr char EVENT_HIDE_TIMELINE_TEXT_DELAY[] = "EVENT_HIDE_TIMELINE_TEXT_DELAY";

// The progress indicator; a key is the name of a tool's object
/// (std::string key, float fraction)
inline constexpr char EVENT_SET_PROGRESS[] = "event_set_progress_indicator_progress";
/// (std::string key)
inline constexpr char EVENT_SHOW_PROGRESS[] = "event_show_progress_indicator";
inline constexpr char EVENT_HIDE_PROGRESS[] = "event_hide_progress_indicator";
/// (std::string key)
inline constexpr char EVENT_RESET_PROGRESS[] = "event_reset_progress_indicator_progress";

// The hint indicator
/// (Vec3 worldPosition)
inline constexpr char EVENT_SHOW_TAP[] = "EVENT_SHOW_TAP";
inline constexpr char EVENT_HIDE_TAP[] = "EVENT_HIDE_TAP";
/// (Vec3 worldPosition, bool directionRight)
inline constexpr char EVENT_SHOW_LEAN[] = "EVENT_SHOW_LEAN";
inline constexpr char EVENT_HIDE_LEAN[] = "EVENT_HIDE_LEAN";
/// (Vec3 worldPosition)
inline constexpr char EVENT_SHOW_STAR[] = "EVENT_SHOW_STAR";
/// (Vec3 worldPosition)
inline constexpr char EVENT_SHOW_EAT_PARTICLE[] = "EVENT_SHOW_EAT_PARTICLE";

// Slide effects and popups
inline constexpr char EVENT_UI_DISAPPEAR_EFFECT[] = "event_ui_disappear_effect";
inline constexpr char EVENT_POPUP[] = "event_popup";

}  // namespace pavolia
