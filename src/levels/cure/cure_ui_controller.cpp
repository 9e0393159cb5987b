/*
 * Looks after the two panels of the second bar and opens the bandage popup. Both panels start
 * hidden, and the one that leaves tells the view which waiting tool may now play its animation.
 */
#include "levels/cure/cure_ui_controller.h"

#include "engine/canvas/button.h"
#include "engine/scene/type.h"
#include "levels/cure/cure_game_view_controller.h"
#include "ui/popups/base_pop_up.h"

namespace pavolia {

PAVOLIA_COMPONENT(CureUIController);

void CureUIController::Describe(Type<CureUIController>& type) {
    type.Base<ToolLevelHud>().Field("SecondIcons", &CureUIController::SecondIcons);
}

void CureUIController::OnCreate() {
    ToolLevelHud::OnCreate();
    for (const auto& panel : SecondIcons) panel->SetActive(false);
}

void CureUIController::ShowBandagePopup(Ref<SceneObject> startPos) {
    BasePopUp::Show<BasePopUp>("HandBandagePopup", startPos);
}

// The choices are switched off only after the animation has been started, so that the panel has
// nothing chosen when it comes up again.
void CureUIController::OnSecondBarLeaving(Ref<SceneObject> panel) {
    const auto view = CureGameViewController::Current();
    if (panel == SecondIcons.at(kIceBags)) view->StartIceBagAnimation();
    if (panel == SecondIcons.at(kPatches)) view->StartNeedleAnimation();
    for (const auto& choice : panel->GetComponentsInChildren<Toggle>()) choice->SetOn(false);
}

void CureUIController::OnSecondBarGone() {
    secondBar->FindChild("CloseBtn")->SetActive(false);
}

}  // namespace pavolia
