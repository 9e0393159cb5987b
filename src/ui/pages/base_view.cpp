/*
 * Runs the view's preload and reports its end; the view is passed as both the page's and the
 * cache's tables, so OnTeardown frees cached pictures too.
 */
#include "ui/pages/base_view.h"

#include "engine/scene/type.h"

namespace pavolia {

PAVOLIA_COMPONENT(BaseView);
PAVOLIA_COMPONENT(BaseGameViewController);

void BaseView::Describe(Type<BaseView>& type) {
    type.Field("preLoadTextures", &BaseView::preLoadTextures);
}

void BaseView::StartPreLoad() {
    StartRoutine(RunPreload());
}

Routine BaseView::RunPreload() {
    co_await Preload(this, preLoadTextures, *this, *this);
    PreLoadComplete();
}

void BaseView::PreLoadComplete() {
    // Set before the event, so a listener that asks isPreloaded gets true.
    preloaded_ = true;
    OnPreloaded.Raise();
}

}  // namespace pavolia
