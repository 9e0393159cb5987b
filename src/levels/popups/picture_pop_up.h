// The base of the popups that show one picture, and play a sound for as long as they are open.
#pragma once

#include <string>

#include "ui/popups/base_pop_up.h"

namespace pavolia {

class PicturePopUp : public BasePopUp {
public:
    static void Describe(Type<PicturePopUp>& type);

    void OnShow() override;
    /// Also cancels a delayed call of itself.
    void Close() override;

    std::string bgUrl;
    std::string sound;
};

}  // namespace pavolia
