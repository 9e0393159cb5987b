/*
 * Shapes progress from 0 to 1, either by a named ease or by a curve read from data. Each family is
 * written once, as its slow start; `Eased` mirrors that to get the Out and InOut forms. The
 * enumerators, `kFamilies` and the arithmetic in `Eased` and `NamesOf` rely on one shared order.
 */
#include "engine/tween/ease.h"

#include <numbers>

#include "engine/assets/data.h"

namespace pavolia {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: at `t` = 0.5 it is about -0.088.
float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

float InBounce(float t) {
    // Four arcs of one parabola, each half as wide as the one before, measured from the end.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    // Outside its own width an arc is negative, so the largest is the one in play: at x = 1.5 the
    // first gives -1.25 and the second 0.25.
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

struct Family {
    std::array<const char*, 3> names;
    float (*in)(float);
};

/// In the order of `Ease`.
constexpr Family kFamilies[] = {
    {{"InSine", "OutSine", "InOutSine"}, [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {{"InQuad", "OutQuad", "InOutQuad"}, [](float t) { return t * t; }},
    {{"InCubic", "OutCubic", "InOutCubic"}, [](float t) { return t * t * t; }},
    {{"InQuart", "OutQuart", "InOutQuart"}, [](float t) { return t * t * t * t; }},
    {{"InExpo", "OutExpo", "InOutExpo"}, [](float t) { return std::exp2(10 * (t - 1)); }},
    {{"InCirc", "OutCirc", "InOutCirc"}, [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {{"InBack", "OutBack", "InOutBack"}, InBack},
    {{"InElastic", "OutElastic", "InOutElastic"}, InElastic},
    {{"InBounce", "OutBounce", "InOutBounce"}, InBounce},
};

}  // namespace

EnumNames<Ease> NamesOf(Ease) {
    EnumNames<Ease> names{{"Linear", Ease::Linear}};
    for (const Family& family : kFamilies) {
        // The count so far is the next enumerator's value: Linear takes 0, so InSine gets 1.
        for (const char* name : family.names) names.emplace_back(name, static_cast<Ease>(names.size()));
    }
    return names;
}

float Eased(Ease ease, float t) {
    // The ends are exact here, while some formulas miss them: InExpo would give about 0.001 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, and 4 divided by 3 gives family 1 with side 1, the Out form.
    const auto [family, side] = std::div(static_cast<int>(ease) - 1, 3);
    const auto in = kFamilies[family].in;
    if (side == 0) return in(t);
    if (side == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

void Curve::Read(const Data& data) {
    points.clear();
    for (const Data& item : data.Items()) {
        // Times must rise strictly, because `At` divides by the gap between neighbours.
        if (!points.empty() && item.AsVec2().x <= points.back().x) item.Fail("a curve's times must rise");
        points.push_back(item.AsVec2());
    }
}

float Curve::At(float t) const {
    if (points.empty()) return t;
    const auto next = std::ranges::upper_bound(points, t, {}, [](Vec2 point) { return point.x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;
    const Vec2 last = *(next - 1);
    // Level at each point. With [0, 0] and [0.6, 1.2], `t` = 0.3 is halfway and gives 0.6.
    return Lerp(last.y, next->y, glm::smoothstep(last.x, next->x, t));
}

}  // namespace pavolia
