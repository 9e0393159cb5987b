// A progress bar of a fixed size, with a head that slides along it and a light that sweeps across.
#pragma once

#include "engine/scene/component.h"

namespace pavolia {

class ProgressBar : public Component {
public:
    /// The light sweeps from minus this x to this x.
    static constexpr float Light_POS = 270;
    /// The head's x when the bar is full.
    static constexpr float BAR_POS = 335;
    /// The fill's least and greatest width.
    static constexpr float MIN_Pro = 30;
    static constexpr float MAX_pro = 367;

    static void Describe(Type<ProgressBar>& type);

    float progress() const { return m_Progress; }
    /// From 0 to 1; what is not a number is ignored.
    void SetProgress(float fraction);

    Ref<SceneObject> bar;  ///< The head.
    Ref<SceneObject> lights;
    Ref<SceneObject> probar;  ///< The fill.

private:
    void SweepLightAgain();
    float FillWidth() const;

    float m_Progress = 0;
};

}  // namespace pavolia
