// A renderer with the colour and the material that a graphic has, so that a widget can be built on either.
#pragma once

#include "engine/graphics/renderer.h"

namespace pavolia {

class TintedRenderer : public Renderer {
public:
    static void Describe(Type<TintedRenderer>& type);

    Color color;
    Shared<Material> material;
};

}  // namespace pavolia
