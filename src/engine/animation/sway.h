// Keeps scenery from standing still: swings its object to and fro about its rest pose.
#pragma once

#include "engine/animation/animated_property.h"

namespace pavolia {

class Sway : public Component {
public:
    static void Describe(Type<Sway>& type);

    /// How far it goes each way: in the units of its position, in degrees, and as a share of its scale.
    Vec2 move{0};
    float turn = 0;
    Vec2 scale{0};
    /// The share of its alpha that it loses at its faintest.
    float alpha = 0;
    float period = 3;
    /// Where in the period it starts, from 0 to 1.
    float phase = 0;

protected:
    void OnCreate() override;
    void LateTick() override;

private:
    std::vector<AnimatedProperty> properties_;
};

}  // namespace pavolia
