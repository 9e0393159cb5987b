// The open book that lists the level's steps and ticks those that its page manager has marked.
#pragma once

#include <array>

#include "ui/popups/base_pop_up.h"

namespace pavolia {

class Image;

inline constexpr const char* kChecklistPopup = "MakeupChecklistPopup";

class CheckListPopup : public BasePopUp {
public:
    static void Describe(Type<CheckListPopup>& type);

    void OnFirstFrame() override;
    void OnStart() override;
    void OnShow() override;

    Ref<Image> bg;
    /// The ticks.
    Ref<Image> step1;
    Ref<Image> step2;
    Ref<Image> step3;
    Ref<Image> step4;
    Ref<Image> step5;
    /// Each child is a line with a "Picture" and its "Words", filled from the page manager's `checklist`.
    Ref<SceneObject> lines;

private:
    std::array<Ref<Image>, 5> Ticks() const { return {step1, step2, step3, step4, step5}; }
    void FillLines();
};

}  // namespace pavolia
