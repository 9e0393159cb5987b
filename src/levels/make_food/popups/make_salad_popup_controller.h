// The popup in which the child slices a cucumber and a tomato into the bowl, pours the dressing and stirs the salad.
#pragma once

#include "levels/make_food/popups/food_pop_up.h"

namespace pavolia {

/// Each target in the bowl has a `DisplaySpriteFrames`, which a stage takes to its next frame.
class MakeSaladPopupController : public FoodPopUp {
public:
    static void Describe(Type<MakeSaladPopupController>& type);

    void OnShow() override;

    /// The knife has reached a vegetable.
    void OnToolHover(Tool tool) { StartStep(Cut(tool)); }
    void OnCukeHoverBowl(Tool tool) { StartStep(AddCucumber(tool)); }
    void OnTomatoHoverBowl(Tool tool) { StartStep(AddTomato(tool)); }
    /// The dressing has reached the bowl.
    void OnSaladHoverBowl(Tool tool) { StartStep(Dress(tool)); }
    void OnSpoonHoverBowl(Tool tool) { StartStep(Stir(tool)); }

    Ref<SceneObject> cuke, tomato;
    Ref<SceneObject> toolKnife, toolSalad, toolSpoon;
    Ref<SceneObject> bowl;

private:
    Routine LayOutBoard();
    Routine Cut(Tool knife);
    Routine PlayCutSound(int count);
    Routine DropIntoBowl(Tool vegetable);
    Routine AddCucumber(Tool tool);
    Routine AddTomato(Tool tool);
    Routine Dress(Tool bottle);
    Routine Stir(Tool spoon);

    Tween ShowBowl();
    Tween HideBowl();
    Tween PulseBowl();
    void OfferForBowl(Ref<SceneObject> tool);
};

}  // namespace pavolia
