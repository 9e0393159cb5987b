/*
 * Keeps the tree of scene objects: who is whose child, what is active, where things lie and how
 * they end. The world owns the objects and components, while the tree links them with weak refs,
 * since hooks may destroy anything on the way. A change of activity first updates the flags of a
 * whole subtree and only then runs the hooks. World matrices are worked out when asked for, and
 * moves merely mark them stale. Destruction switches the tree off, tears its components down, and
 * then unlinks and retires it.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene_builder.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/system/global.h"

namespace pavolia {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// Depth first, among active objects; `match` gives the object that it was after, or none.
template <class Match>
Ref<SceneObject> SearchActive(const Objects& objects, bool descend, const Match& match) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree, so the search does not go below it.
        if (!object->IsActiveInHierarchy()) continue;
        if (Ref<SceneObject> found = match(object)) return found;
        if (Ref<SceneObject> found = descend ? SearchActive(object->Children(), true, match) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

PAVOLIA_COMPONENT(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive).Method("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = Global<World>().Adopt(std::make_unique<SceneObject>());
    object.name = std::move(name);
    // `Siblings` picks its list by the parent, so the parent must be set before the object is
    // added.
    object.parent_ = parent;
    object.Siblings().push_back(&object);
    object.activeInHierarchy_ = object.ShouldBeActive();
    return &object;
}

Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    // With a leading '/', only roots are tried for the first name: "/Menu/Title" needs a root
    // "Menu", while "Menu/Title" may begin at any depth.
    return SearchActive(Roots(), !fromRoot, [&](Ref<SceneObject> object) -> Ref<SceneObject> {
        if (object->name == nameOrPath) return object;
        // Without a slash this compares the whole name, which has just failed, so `slash + 1` is
        // never reached with `npos`.
        if (object->name != nameOrPath.substr(0, slash)) return nullptr;
        const Ref<SceneObject> found = object->FindChild(nameOrPath.substr(slash + 1));
        // An inactive result counts as no match, and the search goes on to other objects.
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return SearchActive(Roots(), true,
                        [tag](Ref<SceneObject> object) { return object->tag == tag ? object : nullptr; });
}

const Objects& SceneObject::Roots() {
    return Global<World>().roots;
}

std::string SceneObject::Path() const {
    return (parent_ ? parent_->Path() : "") + "/" + name;
}

void SceneObject::SetLayerWithChildren(int newLayer) {
    layer = newLayer;
    for (const auto& child : children_) child->SetLayerWithChildren(newLayer);
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

bool SceneObject::ShouldBeActive() const {
    // Reads the parent's stored flag, not its ancestors, so flags must be updated from the top
    // down, as `MarkActive` does.
    return active_ && !dormant_ && !ending_ && (!parent_ || parent_->activeInHierarchy_);
}

void SceneObject::MarkActive() {
    activeInHierarchy_ = ShouldBeActive();
    for (const auto& child : children_) child->MarkActive();
}

void SceneObject::RefreshActive() {
    // Under an inactive parent `SetActive` changes `active_` alone; hooks wait until the effective
    // state changes.
    if (activeInHierarchy_ == ShouldBeActive()) return;
    MarkActive();
    RunActivationHooks(ComponentsOfTree(true));
}

void SceneObject::RunActivationHooks(const std::vector<Ref<Component>>& components) {
    // Hooks may change the tree, so each step asks the component's own object again.
    for (const auto& component : components) {
        if (component) component->CreateIfDue();
    }
    for (const auto& component : components) {
        if (!component) continue;
        if (!component->object_->activeInHierarchy_) component->StopAllRoutines();
        component->RefreshRunning();
    }
}

void SceneObject::DestroyAfter(float seconds) {
    Global<World>().DestroyLater(this, seconds);
}

void SceneObject::DestroyNow() {
    // A hook below may ask for the same destruction again; that inner call ends here.
    if (std::exchange(ending_, true)) return;
    // Also when it is marked inactive already: the hook that destroys it may have come before its own.
    MarkActive();
    RunActivationHooks(ComponentsOfTree(true));

    // From here on nothing enters or leaves the tree, so exactly those components that go are torn down.
    for (Objects rest{this}; !rest.empty();) {
        SceneObject* object = rest.back();
        rest.pop_back();
        if (!object) continue;
        object->ending_ = true;
        rest.insert(rest.end(), object->children_.begin(), object->children_.end());
    }
    for (const auto& component : ComponentsOfTree(true)) {
        if (component) component->Teardown();
    }
    // Teardown may itself have led to the end of this object, which must not be unlinked and
    // retired again.
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    // Searches from the back. `base()` points one past the match, hence the step back: for a match
    // at index 1 it gives 2, and 1 is erased.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    RetireTree();
}

void SceneObject::RetireTree() {
    World& world = Global<World>();
    ending_ = true;
    // The lists are emptied before they are walked, and what lies below is retired before the
    // object itself.
    for (const auto& child : std::exchange(children_, {})) child->RetireTree();
    for (const auto& component : std::exchange(components_, {})) world.Retire(*component);
    world.Retire(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (IsKeptAcrossScenes()) return;
    SetParent(nullptr);
    kept_ = true;
}

Ref<SceneObject> SceneObject::Copy(Ref<SceneObject> parent) const {
    return SceneBuilder::Copy(*this, parent);
}

Objects& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Global<World>().roots;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent == parent_ || ending_ || (parent && parent->ending_)) return;
    // `IsInside` also holds for the object itself, so this rejects a cycle of any length, which
    // would make the walks up and down the tree endless.
    if (parent && parent->IsInside(this)) throw std::invalid_argument(Path() + " cannot be put inside itself");
    // The pose is read before the move, while it still follows from the old parent.
    const Vec3 position = keep == Keep::WorldPose ? Position() : Vec3();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();

    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();

    if (keep == Keep::WorldPose) {
        const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 below a parent scaled by 4 becomes a local 0.5. Where the
            // parent's scale is 0, no factor would do, and the local one stays.
            if (above[axis] != 0) scale_[axis] = scale[axis] / above[axis];
        }
        SetSize(size);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so hooks set off by the new parent's activity see the final pose.
    RefreshActive();
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return children_[index];
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // Commits to the first child of that name: for "A/B", a second "A" is not tried when the
        // first has no "B".
        return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    Objects queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Copied out of the queue, because the insert below may move its storage. The search goes
        // level by level, so the nearest match wins.
        const Ref<SceneObject> object = queue[i];
        if (object->name == descendantName) return object;
        queue.insert(queue.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C.
    // Anything past the end puts it last.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

void SceneObject::SetPosition(Vec3 position) {
    // A parent squashed to nothing has no point that lies elsewhere; the place within it stays for when it grows.
    if (parent_ && parent_->WorldMatrix().Determinant() == 0) return;
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    z_ = position.z;
    // The anchored position counts from the anchor point, the local one from the parent's pivot.
    // If the anchor point lies at (100, 50), a local (90, 40) is stored as (-10, -10).
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
}

void SceneObject::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    MarkMoved();
}

const Affine& SceneObject::WorldMatrix() const {
    // Asking the parent refreshes it as well, so an up-to-date object never has a stale ancestor.
    // `MarkMoved` relies on this when it stops at an object already marked.
    if (std::exchange(moved_, false)) {
        const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    }
    return worldMatrix_;
}

void SceneObject::MarkMoved() {
    // Below a moved object everything is marked already.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    MarkMoved();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkMoved();
}

void SceneObject::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    hasOwnPivot_ = true;
    MarkMoved();
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    // The children are marked too, since their anchors are measured against this size.
    MarkMoved();
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a size of 100 by 40 with its pivot at (0.5, 0.5) starts at (-50,
    // -20).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 SceneObject::AnchorSpan() const {
    return parent_ && anchorMin_ != anchorMax_ ? (anchorMax_ - anchorMin_) * parent_->Size() : Vec2(0);
}

Vec2 SceneObject::AnchorPoint() const {
    const SceneObject* parent = parent_;
    if (!parent) return Vec2(0);
    // With a parent of 200 by 100, its pivot at (0.5, 0.5) and both anchors at (1, 1), this gives
    // (100, 50). Between spread anchors, the object's own pivot picks the point.
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_) * parent->Size();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = Global<World>().Adopt(std::move(component));
    // Set before `RefreshRunning`, so that the component already knows its object there.
    attached.object_ = this;
    components_.push_back(&attached);
    attached.RefreshRunning();
}

bool SceneObject::Deliver(std::string_view method, std::span<const Argument> arguments) {
    bool received = false;
    // Walks a copy, as a called method may attach or destroy components.
    for (const auto& component : std::vector(components_)) {
        const MethodInfo* found = component ? TypeInfo::Of(*component).FindMethod(method, arguments) : nullptr;
        if (!found) continue;
        received = true;
        component->Run([&] { found->call(*component, arguments); });
    }
    return received;
}

std::vector<Ref<Component>> SceneObject::ComponentsOfTree(bool includeInactive) const {
    std::vector<Ref<Component>> found;
    CollectComponents(found, includeInactive);
    return found;
}

void SceneObject::CollectComponents(std::vector<Ref<Component>>& found, bool includeInactive) const {
    found.insert(found.end(), components_.begin(), components_.end());
    for (const auto& child : children_) {
        // Tests the child's own flag, so one that is switched off is left out with all below it.
        // The object the walk starts from is taken whatever its state.
        if (includeInactive || child->active_) child->CollectComponents(found, includeInactive);
    }
}

}  // namespace pavolia
