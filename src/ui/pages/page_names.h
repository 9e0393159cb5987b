// The scenes of the pages around the levels.
#pragma once

namespace pavolia {

inline constexpr const char* kHomePage = "HomePage";
inline constexpr const char* kStoryPage = "StoryPage";
inline constexpr const char* kMapPage = "MapPage";

}  // namespace pavolia
