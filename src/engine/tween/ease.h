// The shapes that a tween's progress can take.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pavolia {

class Data;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

EnumNames<Ease> NamesOf(Ease);

/// 0 at `t` = 0 and 1 at `t` = 1; in between it may overshoot.
float Eased(Ease ease, float t);

/// A smooth line through points (time, value), written `[[0, 0], [0.6, 1.2], [1, 1]]`. Without points it is y = t.
struct Curve {
    void Read(const Data& data);
    float At(float t) const;

    std::vector<Vec2> points;
};

}  // namespace pavolia
