// The values that cross the native bridge as numbers.
#pragma once

#include <cstdint>
#include <string>

namespace pavolia {

enum class AdType : std::int32_t {
    AdTypeNone = -1,
    AdTypeBannerAds = 2720,
    AdTypeInterstitialAds = 2722,
    AdTypeRewardedAds = 2724,
    AdTypeCrosspromoAds = 2725,
};

/// The member's name, or the number where it has none.
std::string ToString(AdType type);

constexpr bool IsFullScreen(AdType type) {
    return type != AdType::AdTypeBannerAds;
}

/// Bit flags.
struct PERMISSION {
    enum : std::int64_t {
        kReadCalendar = 1 << 0,
        kWriteCalendar = 1 << 1,
        kCamera = 1 << 2,
        kReadContacts = 1 << 3,
        kWriteContacts = 1 << 4,
        kGetAccounts = 1 << 5,
        kAccessFineLocation = 1 << 6,
        kAccessCoraseLocation = 1 << 7,
        kRecordAudio = 1 << 8,
        kReadPhoneState = 1 << 9,
        kCallPhone = 1 << 10,
        kReadCallLog = 1 << 11,
        kWriteCallLog = 1 << 12,
        kAddVoicemail = 1 << 13,
        kUseSIP = 1 << 14,
        kProcessOutgoingCalls = 1 << 15,
        kBodySensors = 1 << 16,
        kSendSMS = 1 << 17,
        kReadSMS = 1 << 18,
        kReceiveSMS = 1 << 19,
        kReceiveWapPush = 1 << 20,
        kReceiveMMS = 1 << 21,
        kReadExternalStorage = 1 << 22,
        kWriteExternalStorage = 1 << 23,
    };
};

enum class BannerAdPosition : std::int32_t {
    kLayoutTopLeft = 160,
    kLayoutTopCenter,
    kLayoutTopRight,
    kLayoutCenterLeft,
    kLayoutCenter,
    kLayoutCenterRight,
    kLayoutBottomLeft,
    kLayoutBottomCenter,
    kLayoutBottomRight,
};

enum class MoreGameAnimationType : std::int32_t { MGAT_NORMAL, MGAT_BOUNCE, MGAT_EXPAND };

/// Bit flags of the analytics back ends: the native one and three outside services.
struct AnalyticsType {
    enum : std::int32_t { AT_UNKNOWN = 0, AT_SERVICE_A = 1, AT_NATIVE = 2, AT_SERVICE_B = 4, AT_SERVICE_C = 8 };
};

}  // namespace pavolia
