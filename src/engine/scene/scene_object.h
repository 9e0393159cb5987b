// A thing in a scene: a name, a place in the tree, a pose, an anchored rectangle, and the components on it.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/argument.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "engine/system/math.h"

namespace pavolia {

class Component;
template <class T>
class Type;

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Object, transform and rectangle are one: off the canvas the rectangle is simply empty.
class SceneObject final : public Tracked {
public:
    static void Describe(Type<SceneObject>& type);

    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// An active object by its name or by a path; "/Canvas/Bar" starts at the root.
    static Ref<SceneObject> Find(std::string_view nameOrPath);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static const std::vector<Ref<SceneObject>>& Roots();

    /// The first component of that type on any active object.
    template <class T>
    static Ref<T> FindComponent() {
        for (const auto& root : Roots()) {
            if (Ref<T> found = root->IsActive() ? root->GetComponentInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    std::string name;
    std::string tag;
    int layer = 0;

    /// "/Canvas/Bar/Towel".
    std::string Path() const;
    void SetLayerWithChildren(int newLayer);

    // Life

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// At the end of the frame.
    void Destroy() { DestroyAfter(0); }
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Lets this outlive scene loads, moving it to the root unless it is inside something that does.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return parent_ ? parent_->IsKeptAcrossScenes() : kept_; }
    /// A copy of this and all below it, with the same local pose; references within it point at the copy.
    Ref<SceneObject> Copy(Ref<SceneObject> parent = nullptr) const;

    // Tree

    Ref<SceneObject> Parent() const { return parent_; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// Copy the list before a loop that moves children away or destroys them at once.
    const std::vector<Ref<SceneObject>>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const;
    /// By a path such as "Viewport/Content", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The least deep object of that name below this one, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsInside(const SceneObject* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Pose. Rotations are degrees about z, anticlockwise. Setting a position in two dimensions keeps z.

    Vec3 Position() const { return WorldMatrix().origin; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 LocalPosition() const { return {AnchorPoint() + anchoredPosition_, z_}; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, z_)); }
    float Rotation() const { return rotation_ + (parent_ ? parent_->Rotation() : 0); }
    void SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

    const Affine& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix().Point(local); }
    Vec3 ToLocal(Vec3 world) const { return WorldMatrix().Inverse().Point(world); }

    // Rectangle. The anchors are fractions of the parent's rectangle, the pivot a fraction of this one.

    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// Whether a file or code has set the pivot, be it to the middle.
    bool HasOwnPivot() const { return hasOwnPivot_; }
    /// How much larger the rectangle is than the box between its anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return AnchorSpan() + sizeDelta_; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The rectangle around the pivot, in this object's own space.
    Rect LocalRect() const;

    // Components

    /// On an active object its `OnCreate` and `OnActivate` have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    const std::vector<Ref<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.Get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent_ ? found : parent_->GetComponentInParent<T>();
    }

    /// On this object and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const auto& component : ComponentsOfTree(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component.Get())) found.push_back(match);
        }
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Calls `method` on every component here, enabled or not, that describes one for the argument's exact type (send
    /// objects as `Ref`s) or one without parameters. Tells whether any did.
    bool SendMessage(std::string_view method) { return Deliver(method, {}); }
    bool SendMessage(std::string_view method, const char* text) { return SendMessage(method, std::string(text)); }
    template <class T>
    bool SendMessage(std::string_view method, const T& argument) {
        static_assert(!std::is_pointer_v<T>, "send a Ref");
        return Deliver(method, std::array{Argument::Of(argument)});
    }

private:
    friend class Component;
    friend class SceneBuilder;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    bool Deliver(std::string_view method, std::span<const Argument> arguments);
    std::vector<Ref<Component>> ComponentsOfTree(bool includeInactive) const;
    void CollectComponents(std::vector<Ref<Component>>& found, bool includeInactive) const;

    std::vector<Ref<SceneObject>>& Siblings() const;
    bool ShouldBeActive() const;
    void RefreshActive();
    void MarkActive();
    static void RunActivationHooks(const std::vector<Ref<Component>>& components);
    void RetireTree();

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void MarkMoved();

    Ref<SceneObject> parent_;
    std::vector<Ref<SceneObject>> children_;
    std::vector<Ref<Component>> components_;

    Vec2 anchoredPosition_{0};
    float z_ = 0;
    float rotation_ = 0;
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    bool hasOwnPivot_ = false;
    Vec2 sizeDelta_{0};
    mutable Affine worldMatrix_;
    mutable bool moved_ = true;

    bool active_ = true;
    bool activeInHierarchy_ = false;
    /// Still being built: no hook runs yet.
    bool dormant_ = false;
    bool ending_ = false;
    bool kept_ = false;
};

}  // namespace pavolia
