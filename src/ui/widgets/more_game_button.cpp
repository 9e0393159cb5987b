/*
 * Opens a link from a canvas button, and separately makes a sprite bounce when it is pressed. The
 * button works through click events and can show its UIEffect after a delay. The sprite has no
 * click events, so it checks the pointer itself on each tick and tests its own collider.
 */
#include "ui/widgets/more_game_button.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/input_util.h"
#include "engine/canvas/button.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "ui/widgets/ui_effect.h"
#include "ui/widgets/ui_sounds.h"
#include "ui/widgets/ui_touch_scale.h"

namespace pavolia {

PAVOLIA_COMPONENT(MoreGameButton);
PAVOLIA_COMPONENT(MoreGameAnim);

void MoreGameButton::Describe(Type<MoreGameButton>& type) {
    type.Field("androidUrl", &MoreGameButton::androidUrl)
        .Field("iosUrl", &MoreGameButton::iosUrl)
        .Field("autoShow", &MoreGameButton::autoShow)
        .Field("showDelay", &MoreGameButton::showDelay)
        .Method("OnClick", &MoreGameButton::OnClick);
}

Routine MoreGameButton::DelayCallFunc(float delay, std::function<void()> callback) {
    return WaitThen(delay, std::move(callback));
}

void MoreGameButton::OnFirstFrame() {
    GetComponent<Button>()->onClick.Add(this, &MoreGameButton::OnClick);
    // The UIEffect is looked up only when the delay is over, so a button without autoShow needs
    // none.
    if (autoShow) StartRoutine(DelayCallFunc(showDelay, [this] { GetComponent<UIEffect>()->show(); }));
}

void MoreGameButton::OnClick() {
    if (!androidUrl.empty()) Application::OpenUrl(androidUrl);
}

void MoreGameAnim::Describe(Type<MoreGameAnim>& type) {
    type.Field("changeScale", &MoreGameAnim::changeScale).Field("during", &MoreGameAnim::during);
}

bool MoreGameAnim::IsInputHitMoregame() const {
    const Vec2 point = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    // Looks through every collider under the pointer, so another one overlapping the sprite does
    // not block the press.
    return std::ranges::any_of(Physics2D::OverlapPointAll(point),
                               [this](Ref<Collider2D> hit) { return hit->Object() == Object(); });
}

void MoreGameAnim::Tick() {
    // The physics query comes last and runs only for a single press that is not on the UI.
    if (Input::TouchCount() > 1 || !Input::PointerPressed() || InputUtil::CheckMouseOnUI() || !IsInputHitMoregame())
        return;
    PlayEffect(kButtonSound);
    // Remembered at the first press, before anything is scaled. Read later, it could be the size
    // in the middle of a bounce, and quick presses would make the sprite grow.
    if (!_baseScale) _baseScale = Object()->LocalScale().x;
    tween::Kill(Object());
    // With a base of 1 and the default values, it grows to 1.07 in 0.2 seconds and returns to 1 in
    // another 0.2. The x scale stands for y too.
    Sequence(Object())
        .Append(tween::Scale(Object(), *_baseScale * (1 + changeScale), during / 2))
        .Append(tween::Scale(Object(), Vec3(*_baseScale, *_baseScale, 1), during / 2));
}

}  // namespace pavolia
