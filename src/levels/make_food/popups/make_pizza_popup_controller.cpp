/*
 * Lets the child drag one of several pizzas to the tray and then the tray to the oven. LayOnTray
 * copies the choice's pictures on to the tray's pizza, removes the bar and offers the tray;
 * BakePizza bakes that pizza, hands it to the table and closes the popup without waiting for a
 * tap. The tray's pizza is thus one object throughout, and the dragged choice only lends it its
 * pictures.
 */
#include "levels/make_food/popups/make_pizza_popup_controller.h"

#include "core/audio_manager.h"
#include "engine/animation/armature.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/type.h"
#include "levels/make_food/make_food_game_view_controller.h"
#include "tools/drag/collision_trigger_tool.h"
#include "ui/widgets/display_switchers.h"

namespace pavolia {
namespace {

constexpr Vec3 kWayToTray{2, 2.8f, 0};
constexpr Vec3 kWayToOven{0, 2.5f, 0};
constexpr Vec3 kSpotInOven{-0.3f, 0, 0};

// `pizza` must have a child of this name that carries a SpriteRenderer.
Ref<SpriteRenderer> LayerOf(Ref<SceneObject> pizza, std::string_view name) {
    return pizza->FindChild(name)->GetComponent<SpriteRenderer>();
}

}  // namespace

PAVOLIA_COMPONENT(MakePizzaPopupController);

void MakePizzaPopupController::Describe(Type<MakePizzaPopupController>& type) {
    using Self = MakePizzaPopupController;
    type.Base<OvenPopUp>()
        .Field("bottomBg", &Self::bottomBg)
        .Field("pizzaTool", &Self::pizzaTool)
        .Field("pizzaToolPizza", &Self::pizzaToolPizza)
        .Method("OnPizzaHoverPizzaTool", &Self::OnPizzaHoverPizzaTool)
        .Method("OnPizzaToolTouchBegin", &Self::OnPizzaToolTouchBegin)
        .Method("OnPizzaToolTouchEnd", &Self::OnPizzaToolTouchEnd)
        .Method("OnPizzaToolHoverOven", &Self::OnPizzaToolHoverOven);
}

void MakePizzaPopupController::OnShow() {
    OvenPopUp::OnShow();
    const Vec3 firstChoice = bottomBg->Child(0)->Position();
    // Gives the hint without Offer, which would switch on one tool, whereas the child may pick any
    // choice.
    ShowHint(firstChoice, firstChoice + kWayToTray);
}

Routine MakePizzaPopupController::LayOnTray(Tool choice) {
    const Ref<SceneObject> tray = Take(choice);
    // A second choice would bring the oven in twice as far.
    SwitchToolsOff();
    PlayEffect("Vo/49");
    co_await HopInto(choice->Object(), tray);
    // HopInto has shrunk the choice to half; it grows back only after the hop, so that two
    // scalings do not fight over it.
    co_await tween::Scale(choice->Object(), 1, 0.3f);

    // A reference into the choice's own component, so the pictures have to be copied before the
    // choice is destroyed. The list needs at least two entries.
    const auto& pictures = choice->GetComponent<DisplaySpriteFrames>()->displaySpriteList;
    LayerOf(tray, "Pizza")->sprite = pictures.at(0);
    LayerOf(tray, "PizzaTop")->sprite = pictures.at(1);
    choice->Object()->Destroy();
    bottomBg->Destroy();

    SlideIn(oven->Object());
    // Takes 0.7 s and so outlasts the oven's slide of 0.5 s; both are in place when the tray is
    // offered.
    co_await tween::MoveY(pizzaTool, -2.2f, 0.7f).Relative();
    // Also switches the tray back on, if SwitchToolsOff turned it off with the choices.
    Offer(pizzaTool, pizzaTool->Position() + kWayToOven);
}

Routine MakePizzaPopupController::BakePizza(Tool tool) {
    co_await PutIntoOven(tool, pizzaToolPizza, kSpotInOven);
    PlayEffect("Vo/50");
    co_await StartOven();
}

Routine MakePizzaPopupController::StartOven() {
    co_await Bake(pizzaToolPizza);
    // The pizza leaves the popup before the popup closes.
    MakeFoodGameViewController::Current()->RefreshPizzaDisplay(pizzaToolPizza);
    Close();
}

void MakePizzaPopupController::Brown() {
    // Fades the two layers in over the same time that Bake waits after calling this, so the bell
    // rings on a fully browned pizza. The "Pizza" layer that LayOnTray sets is left as it is.
    for (const char* layer : {"PizzaBase", "PizzaTop"})
        tween::Fade(LayerOf(pizzaToolPizza, layer), 1, kBrowningSeconds);
}

}  // namespace pavolia
