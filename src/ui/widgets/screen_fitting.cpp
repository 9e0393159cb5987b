/*
 * Fits the world to the screen when a scene starts: the camera's size is set on creation, and
 * anchors and scales follow on the first frame, so they can rely on it. Anchors get their points
 * from Native2dScreenUtil and may go on following in LateTick, while the two scale components act
 * once.
 */
#include "ui/widgets/screen_fitting.h"

#include "engine/scene/type.h"
#include "engine/system/application.h"

namespace pavolia {

PAVOLIA_COMPONENT(Native2dCamera2DSetting);
PAVOLIA_COMPONENT(Native2dAnchor);
PAVOLIA_COMPONENT(Native2DLayerScaler);
PAVOLIA_COMPONENT(RootScale);

EnumNames<Native2dCamera2DSetting::FixType> NamesOf(Native2dCamera2DSetting::FixType) {
    using enum Native2dCamera2DSetting::FixType;
    return {{"FixWidth", FixWidth}, {"FixHeight", FixHeight}};
}

void Native2dCamera2DSetting::Describe(Type<Native2dCamera2DSetting>& type) {
    type.Field("designWidth", &Native2dCamera2DSetting::designWidth)
        .Field("designHeight", &Native2dCamera2DSetting::designHeight)
        .Field("fixType", &Native2dCamera2DSetting::fixType);
}

void Native2dCamera2DSetting::OnCreate() {
    if (fixType != FixType::FixWidth) return;
    const Vec2 screen = Screen::Size();
    const float halfWidth = static_cast<float>(designWidth) / kPixelsPerUnit / 2;
    // The size is half the height in view, so the half width is multiplied by the screen's height
    // over its width. A half width of 9.6 on a 1920 by 1080 screen gives 5.4.
    GetComponent<Camera>()->SetOrthographicSize(halfWidth * screen.y / screen.x);
}

void Native2dAnchor::Describe(Type<Native2dAnchor>& type) {
    type.Field("position", &Native2dAnchor::position)
        .Field("updateAlways", &Native2dAnchor::updateAlways)
        .Field("canvas", &Native2dAnchor::canvas)
        .Method("SetPosition", &Native2dAnchor::SetPosition)
        .Method("SetPositionByCanvas", &Native2dAnchor::SetPositionByCanvas);
}

void Native2dAnchor::OnFirstFrame() {
    StartRoutine(Settle());
}

Routine Native2dAnchor::Settle() {
    SetPosition();
    // The camera may still be moved or sized in this frame.
    co_await EndOfFrame();
    // With updateAlways on, LateTick does this work in each frame.
    if (!updateAlways) SetPosition();
}

void Native2dAnchor::LateTick() {
    // The editor follows all the time, so a changed anchor or view shows at once; elsewhere
    // updateAlways decides.
    if (!updateAlways && Application::Platform() != Platform::Editor) return;
    canvas ? SetPositionByCanvas() : SetPosition();
}

void Native2dAnchor::SetPosition() {
    Object()->SetPosition(Native2dScreenUtil::PointAt(position));
}

void Native2dAnchor::SetPositionByCanvas() {
    SceneObject& object = *Object();
    // TOP_RIGHT on a canvas of 1000 by 600 at scale 0.01 gives half of each side, (5, 3).
    object.SetPosition(Native2dScreenUtil::OffsetOf(position) * canvas->SizeDelta() * canvas->LocalScale().x);
    // This shifts the local position that the line above has just produced, so the two can't be
    // swapped. The cut to Vec2 drops the depth from the sum.
    object.SetLocalPosition(Vec2(object.LocalPosition() + canvas->Position() / kPixelsPerUnit));
}

void Native2DLayerScaler::Describe(Type<Native2DLayerScaler>& type) {
    type.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

void Native2DLayerScaler::OnFirstFrame() {
    // A canvas at a scale of 1 / kPixelsPerUnit leaves the layer at 1.
    if (referenceCanvas) Object()->SetLocalScale(referenceCanvas->Object()->LocalScale() * kPixelsPerUnit);
}

void RootScale::OnFirstFrame() {
    const Ref<SceneObject> parent = Object()->Parent();
    if (!parent) return;
    const Vec3 inherited = parent->WorldScale();
    Vec3 scale = Object()->LocalScale();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A local scale of 2 under a parent at 4 becomes 0.5, which is 2 again in the world. An
        // axis that the parent flattens to 0 can't be made up for and keeps its value, which also
        // avoids dividing by zero.
        if (inherited[axis] != 0) scale[axis] /= inherited[axis];
    }
    Object()->SetLocalScale(scale);
}

}  // namespace pavolia
