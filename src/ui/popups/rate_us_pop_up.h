// Asks a parent to rate the game, and asks once more when they would rather not.
#pragma once

#include "ui/popups/base_pop_up.h"

namespace pavolia {

class Image;

inline constexpr const char* kRateUsPopUp = "RateUsPopUp";

class RateUsPopUp : public BasePopUp {
public:
    static void Describe(Type<RateUsPopUp>& type);

    /// The popup stays open.
    void OnClickRateUs();
    /// Closes, and then asks the follow-up question.
    void OnClickWhy();

    Ref<Image> bg;
    Ref<Image> btnRateus;
    Ref<Image> btnNotNow;
    Ref<Image> btnClose;
};

}  // namespace pavolia
