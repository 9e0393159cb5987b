// The base of the animated popups: it dims the screen, preloads its pictures, opens, and on `Close` leaves again.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "ui/pages/picture_replacer.h"
#include "ui/pages/preloader.h"

namespace pavolia {

class BaseView;
class Graphic;

/// A subclass extends a step and calls the base.
class BasePopUp : public PictureReplacer, public PictureTables {
public:
    enum class AnimType { TopToCenter, Scale };
    friend EnumNames<AnimType> NamesOf(AnimType) {
        return {{"TopToCenter", AnimType::TopToCenter}, {"Scale", AnimType::Scale}};
    }

    static void Describe(Type<BasePopUp>& type);

    /// Puts the template `name` on the canvas. It starts in the next frame, so the caller may still set fields. A
    /// missing template is logged and gives none.
    template <class T>
    static Ref<T> Show(const std::string& name, Ref<SceneObject> scaleCenter = nullptr) {
        const Ref<SceneObject> object = ShowObject(name, scaleCenter);
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Starts the opening; add to `preLoadTextures` and set `checkViewLoaded` before it.
    void OnFirstFrame() override;
    virtual void StartPreLoad();
    /// The pictures are loaded, and the body is about to appear.
    virtual void OnStart() { onStartEvent.Raise(); }
    /// The body has appeared.
    virtual void OnShow() { onShowEvent.Raise(); }
    /// Does nothing while it is closing.
    virtual void Close();
    /// The popup is out of sight and about to be destroyed.
    virtual void OnClose() { onCloseEvent.Raise(); }
    void OnTeardown() override { FreePictures(); }
    bool IsClosing() const { return closing_; }

    Ref<Graphic> mask;
    Ref<SceneObject> container;
    AnimType animType = AnimType::Scale;
    /// These let pointers through until the popup is open.
    std::vector<Ref<Graphic>> animDisables;
    Event<> onStartEvent;
    Event<> onShowEvent;
    Event<> onCloseEvent;
    std::vector<PreloadAsset> preLoadTextures;
    /// The popup stays shut until this view has preloaded.
    Ref<BaseView> checkViewLoaded;
    /// What the body grows out of and shrinks back to.
    Ref<SceneObject> scaleCenter;

private:
    static Ref<SceneObject> ShowObject(const std::string& name, Ref<SceneObject> scaleCenter);
    void SetCatchesPointers(bool catches);
    Routine Dim();
    Routine Open();
    Routine Leave();

    Vec3 restPosition_{0};
    RoutineHandle opening_;
    bool closing_ = false;
};

}  // namespace pavolia
