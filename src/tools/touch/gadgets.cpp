/*
 * Small independent components that do their work in Tick and share no state. EyeFollowMouse eases
 * a position towards a goal, DisplayIcon moves at a steady speed, and ExperimentBoom and
 * TestChangeName wait for a condition, act on child objects and then disarm themselves.
 */
#include "tools/touch/gadgets.h"

#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/system/clock.h"

namespace pavolia {

PAVOLIA_COMPONENT(EyeFollowMouse);
PAVOLIA_COMPONENT(ExperimentBoom);
PAVOLIA_COMPONENT(DisplayIcon);
PAVOLIA_COMPONENT(TestChangeName);
PAVOLIA_COMPONENT(IconManager);
PAVOLIA_COMPONENT(TextureLoadHelper);

void EyeFollowMouse::Describe(Type<EyeFollowMouse>& type) {
    type.Field("radiusX", &EyeFollowMouse::radiusX)
        .Field("radiusY", &EyeFollowMouse::radiusY)
        .Field("followDamp", &EyeFollowMouse::followDamp)
        .Field("backDamp", &EyeFollowMouse::backDamp);
}

// The goal lies one unit from the current position towards the pointer, cut to the box around
// m_Pos; without a press it is m_Pos itself. Since the goal moves along with the pupil, followDamp
// works much like a speed: at 2, a frame of 0.02 s moves it 0.04 units.
void EyeFollowMouse::Tick() {
    const Vec2 now = Object()->LocalPosition();
    Vec2 goal = m_Pos;
    float damp = backDamp;
    if (Input::PointerHeld()) {
        const Vec2 way = Camera::Main()->ScreenToWorld(Input::PointerPosition()) - Object()->Position();
        const Vec2 reach{radiusX, radiusY};
        // A zero vector has no direction and normalizing it would divide by zero, so a pointer
        // exactly on the pupil leaves it where it is.
        goal = glm::clamp(way == Vec2(0) ? now : now + glm::normalize(way), m_Pos - reach, m_Pos + reach);
        damp = followDamp;
    }
    // The clamp keeps a long frame from overshooting: a damp of 10 over 0.25 s gives 2.5, which is
    // cut to 1 and lands on the goal.
    Object()->SetLocalPosition(Lerp(now, goal, Clamp01(damp * Time::Delta())));
}

void ExperimentBoom::Describe(Type<ExperimentBoom>& type) {
    type.Field("target", &ExperimentBoom::target);
}

void ExperimentBoom::Tick() {
    if (!target || !target->IsActive()) return;
    // Emptying target is what makes this happen once: later ticks stop at the test above.
    target = nullptr;
    // Walks a copy of the list, so changes to the children during activation do not disturb the
    // loop.
    for (const auto& child : std::vector(Object()->Children())) child->SetActive(true);
}

void DisplayIcon::Tick() {
    constexpr Vec3 kVelocity{-2, 0, 0};
    Object()->SetLocalPosition(Object()->LocalPosition() + kVelocity * Time::Delta());
}

void DisplayIcon::OnRenderVisible() {
    LogInfo("{} became visible", Object()->name);
}

void DisplayIcon::OnRenderInvisible() {
    LogInfo("{} became invisible", Object()->name);
}

void TestChangeName::Describe(Type<TestChangeName>& type) {
    type.Field("targetIcons", &TestChangeName::targetIcons).Field("startChange", &TestChangeName::startChange);
}

void TestChangeName::Tick() {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    // Reads and clears the flag in one step, so each time it is set the icons are changed in a
    // single tick.
    if (!std::exchange(startChange, false)) return;
    for (const auto& button : targetIcons->Children()) {
        const Ref<SceneObject> icon = button->FindChild("Icon");
        const Ref<Image> toggleIcon = button->FindChild("ToggleIcon")->GetComponent<Image>();
        // Reorders the button's own children, not the list being walked. As the first sibling, the
        // icon comes before the toggle picture.
        icon->SetSiblingIndex(0);
        toggleIcon->sprite = icon->GetComponent<Image>()->sprite;
        // Comes after the sprite is assigned, because the native size is that of the sprite.
        toggleIcon->SetNativeSize();
        toggleIcon->color = kGrey;
    }
    LogInfo("修改完成");
}

}  // namespace pavolia
