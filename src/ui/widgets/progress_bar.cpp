/*
 * Sets how full a bar looks by moving three objects together: the fill widens, the head slides,
 * and the light starts another sweep once the last one is over. SetProgress stores the clamped
 * fraction first, because the head's goal and FillWidth both read it.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

constexpr float kMoveSeconds = 0.15f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kSweepDelay = 1;
/// In its first half the fill runs this many pixels ahead.
constexpr float kHeadStart = 15;

}  // namespace

PAVOLIA_COMPONENT(ProgressBar);

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("bar", &ProgressBar::bar)
        .Field("lights", &ProgressBar::lights)
        .Field("probar", &ProgressBar::probar)
        .Method("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float fraction) {
    if (std::isnan(fraction)) return;
    m_Progress = Clamp01(fraction);
    // A light still waiting or sweeping is left alone, so frequent calls don't hold it at the left
    // end.
    if (lights->AnchoredPosition().x >= Light_POS - 1) SweepLightAgain();

    tween::Kill(bar);
    tween::AnchorX(bar, m_Progress * BAR_POS, kMoveSeconds);

    const auto size = [fill = probar] { return fill->SizeDelta(); };
    const auto resize = [fill = probar](Vec2 now) { fill->SetSizeDelta(now); };
    tween::To(probar, size, resize, Vec2(FillWidth(), size().y), kMoveSeconds);
}

void ProgressBar::SweepLightAgain() {
    tween::Kill(lights);
    lights->SetAnchoredPosition({-Light_POS, lights->AnchoredPosition().y});
    tween::AnchorX(lights, Light_POS, kSweepSeconds).Delay(kSweepDelay);
}

float ProgressBar::FillWidth() const {
    const float width = m_Progress * MAX_pro;
    // At 0.2 the fill is 73.4 + 15 = 88.4 wide, at 0.8 it is 293.6 with no head start, and at 0
    // the 15 is raised to 30.
    return std::clamp(width + kHeadStart > MAX_pro / 2 ? width : width + kHeadStart, MIN_Pro, MAX_pro);
}

}  // namespace pavolia
