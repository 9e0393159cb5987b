// The link to the maker's other games: a button on a canvas, and a sprite that bounces when it is tapped.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "ui/pages/links.h"

namespace pavolia {

/// Beside a `Button` and, for `autoShow`, a `UIEffect`.
class MoreGameButton : public Component {
public:
    static void Describe(Type<MoreGameButton>& type);
    static Routine DelayCallFunc(float delay, std::function<void()> callback);

    void OnFirstFrame() override;
    void OnClick();

    /// Opened on every platform.
    std::string androidUrl = kMoreGamesAndroidUrl;
    std::string iosUrl = kMoreGamesIosUrl;
    bool autoShow = false;
    float showDelay = 0;
};

/// Beside a collider.
class MoreGameAnim : public Component {
public:
    static void Describe(Type<MoreGameAnim>& type);

    void Tick() override;
    bool IsInputHitMoregame() const;

    float changeScale = 0.07f;
    float during = 0.4f;

private:
    std::optional<float> _baseScale;
};

}  // namespace pavolia
