// Sets the run up in the first scene, and hands over to the home page behind the studio animation.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class LaunchPageManager : public Component {
public:
    static void Describe(Type<LaunchPageManager>& type);

    void OnFirstFrame() override { StartRoutine(Launch()); }

    float bgVolume = 1;
    /// The folder of the overlay's pictures, which are read while the backdrop shows.
    std::string overlayPictures;

private:
    Routine Launch();
};

}  // namespace pavolia
