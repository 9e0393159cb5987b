// Offers the states of the oven armature on its object to a scene's listeners.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class Armature;
class UITouchScale;

inline constexpr const char* kOvenOpens = "open_door";
inline constexpr const char* kOvenCloses = "close_door";
inline constexpr const char* kOvenWorks = "work";

class OvenSkeleton : public Component {
public:
    static void Describe(Type<OvenSkeleton>& type);

    void OnFirstFrame() override;
    void OnButtonClick() {}
    void OpenDoor();
    void CloseDoor();
    void StartWork();

    Ref<UITouchScale> button;

private:
    Ref<Armature> _ovenArmature;
};

}  // namespace pavolia
