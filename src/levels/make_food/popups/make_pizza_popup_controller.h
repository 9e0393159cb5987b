// The popup in which the child lays a pizza of their choice on the tray and bakes it.
#pragma once

#include "levels/make_food/popups/oven_pop_up.h"

namespace pavolia {

class MakePizzaPopupController : public OvenPopUp {
public:
    static void Describe(Type<MakePizzaPopupController>& type);

    void OnShow() override;

    /// `tool` is a choice; its `DisplaySpriteFrames` lists its base and its topping.
    void OnPizzaHoverPizzaTool(Tool tool) { StartStep(LayOnTray(tool)); }
    void OnPizzaToolTouchBegin() { SetDoorOpen(true); }
    void OnPizzaToolTouchEnd() { SetDoorOpen(false); }
    void OnPizzaToolHoverOven(Tool tool) { StartStep(BakePizza(tool)); }

    /// The bar of choices.
    Ref<SceneObject> bottomBg;
    Ref<SceneObject> pizzaTool;
    /// What goes into the oven and on to the table.
    Ref<SceneObject> pizzaToolPizza;

private:
    Routine LayOnTray(Tool choice);
    Routine BakePizza(Tool tool);
    Routine StartOven();
    void Brown() override;
};

}  // namespace pavolia
