/*
 * Adds the colour and the material to the fields that the base renderer describes.
 */
#include "ui/widgets/tinted_renderer.h"

#include "engine/scene/type.h"

namespace pavolia {

void TintedRenderer::Describe(Type<TintedRenderer>& type) {
    type.Base<Renderer>().Field("color", &TintedRenderer::color).Field("material", &TintedRenderer::material);
}

}  // namespace pavolia
