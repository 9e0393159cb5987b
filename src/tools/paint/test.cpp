#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "tools/paint/render_texture_painter.h"

namespace pavolia {

/// A development aid: the pointer paints on a painter, wherever it is pressed.
class Test : public Component {
public:
    static void Describe(Type<Test>& type) { type.Field("painter", &Test::painter); }

    void Tick() override {
        if (!painter) return;
        if (Input::PointerHeld()) painter->Drawing(Input::PointerPosition());
        if (Input::PointerReleased()) painter->EndDraw();
    }

    Ref<RenderTexturePainter> painter;
};

PAVOLIA_COMPONENT(Test);

}  // namespace pavolia
