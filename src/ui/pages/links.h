// Every web page that the game opens. A publisher puts its own here.
#pragma once

namespace pavolia {

inline constexpr const char* kPrivacyUrl = "https://example.org/pavolia/privacy";
inline constexpr const char* kMoreGamesAndroidUrl = "https://example.org/more-games/android";
inline constexpr const char* kMoreGamesIosUrl = "https://example.org/more-games/ios";

}  // namespace pavolia
