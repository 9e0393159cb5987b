// A cooking popup with an oven, whose door opens while the child holds the food and shuts behind it.
#pragma once

#include "levels/make_food/popups/food_pop_up.h"

namespace pavolia {

class Renderer;

class OvenPopUp : public FoodPopUp {
public:
    static void Describe(Type<OvenPopUp>& type);

    Ref<Armature> oven;
    /// Drawn apart from the oven, so that food can pass in front of it and bake behind it.
    Ref<Renderer> ovenDoor;

protected:
    static constexpr float kBrowningSeconds = 5;

    /// Does nothing if the door is like that already, or once the food is on its way in.
    void SetDoorOpen(bool open);
    /// `food` leaves the `tool` that has carried it to the oven, and lands at `spot` in the world.
    Routine PutIntoOven(Tool tool, Ref<SceneObject> food, Vec3 spot);
    /// From the food's landing until it may be taken out.
    Routine Bake(Ref<SceneObject> food);
    /// The oven is hot: the food has `kBrowningSeconds` to change its look.
    virtual void Brown() = 0;

private:
    void SwingDoor(bool open);

    bool doorOpen_ = false;
    bool loaded_ = false;
};

}  // namespace pavolia
