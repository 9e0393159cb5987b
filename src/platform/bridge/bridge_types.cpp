/*
 * Gives an ad type as text, for use in messages.
 */
#include "platform/bridge/bridge_types.h"

namespace pavolia {

std::string ToString(AdType type) {
    switch (type) {
        case AdType::AdTypeNone:
            return "AdTypeNone";
        case AdType::AdTypeBannerAds:
            return "AdTypeBannerAds";
        case AdType::AdTypeInterstitialAds:
            return "AdTypeInterstitialAds";
        case AdType::AdTypeRewardedAds:
            return "AdTypeRewardedAds";
        case AdType::AdTypeCrosspromoAds:
            return "AdTypeCrosspromoAds";
    }
    // Reached by a number cast to `AdType` that matches no member: 2723 gives "2723".
    return std::to_string(static_cast<int>(type));
}

}  // namespace pavolia
