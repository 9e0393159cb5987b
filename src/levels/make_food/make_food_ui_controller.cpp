/*
 * Keeps the second icon panels hidden from creation on and opens the four cooking popups by name.
 * The Show methods share one signature, so a caller can hold any of them in the same member
 * pointer.
 */
#include "levels/make_food/make_food_ui_controller.h"

#include "engine/scene/type.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

PAVOLIA_COMPONENT(MakeFoodUIController);

void MakeFoodUIController::Describe(Type<MakeFoodUIController>& type) {
    type.Base<ToolLevelHud>().Field("SecondIcons", &MakeFoodUIController::SecondIcons);
}

void MakeFoodUIController::OnCreate() {
    ToolLevelHud::OnCreate();
    // Runs after the base has set itself up; a panel stays hidden until something activates it.
    for (const auto& panel : SecondIcons) panel->SetActive(false);
}

void MakeFoodUIController::ShowMakeMenuPopup(Ref<SceneObject> startPos) {
    BasePopUp::Show<BasePopUp>("MakeMenuPopup", startPos);
}

void MakeFoodUIController::ShowMakeSaladPopup(Ref<SceneObject> startPos) {
    BasePopUp::Show<BasePopUp>("MakeSaladPopup", startPos);
}

void MakeFoodUIController::ShowMakePizzaPopup(Ref<SceneObject> startPos) {
    BasePopUp::Show<BasePopUp>("MakePizzaPopup", startPos);
}

void MakeFoodUIController::ShowMakeCupcakePopup(Ref<SceneObject> startPos) {
    BasePopUp::Show<BasePopUp>("MakeCupcakePopup", startPos);
}

}  // namespace pavolia
