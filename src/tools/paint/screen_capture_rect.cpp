/*
 * Puts the targets on a layer of their own, renders the screen through a camera and cuts a
 * rectangle out of the result. Capture changes the layers and puts them back around Test, which
 * asks CaptureArea for the rectangle and gives the picture to HandOut. There scaleOnce tells the
 * first shot since a reset from later ones, which reach fewer outputs and scale none.
 * CaculateTransparentPercent goes through a full capture as well, so measuring also changes what
 * the outputs show.
 */
#include "tools/paint/screen_capture_rect.h"

#include "engine/graphics/display.h"
#include "engine/scene/type.h"
#include "engine/system/application.h"
#include "ui/widgets/screen_shot.h"
#include "ui/widgets/screen_util.h"

namespace pavolia {
namespace {

// Steps from one alpha byte to the next. Any alpha above 0 counts, so a faint edge pixel weighs as
// much as a solid one.
int CountOpaquePixels(const Bitmap& picture) {
    int count = 0;
    const auto bytes = picture.Bytes();
    for (std::size_t alpha = Bitmap::kChannels - 1; alpha < bytes.size(); alpha += Bitmap::kChannels) {
        if (bytes[alpha] > 0) ++count;
    }
    return count;
}

}  // namespace

PAVOLIA_COMPONENT(ScreenCaptureRect);

void ScreenCaptureRect::Describe(Type<ScreenCaptureRect>& type) {
    type.Field("renderCamera", &ScreenCaptureRect::renderCamera)
        .Field("captureOffset", &ScreenCaptureRect::captureOffset)
        .Field("captureSize", &ScreenCaptureRect::captureSize)
        .Field("m_camereZone", &ScreenCaptureRect::m_camereZone)
        .Field("captureList", &ScreenCaptureRect::captureList)
        .Field("outPutPainter", &ScreenCaptureRect::outPutPainter)
        .Field("outPutSprite", &ScreenCaptureRect::outPutSprite)
        .Field("outPutPainters", &ScreenCaptureRect::outPutPainters)
        .Field("outPutSprites", &ScreenCaptureRect::outPutSprites)
        .Field("scaleOnce", &ScreenCaptureRect::scaleOnce);
}

void ScreenCaptureRect::OnFirstFrame() {
    // An empty list leaves alone the targets that were added before the first frame; a filled one
    // replaces them.
    if (!captureList.empty()) _captureList = captureList;
}

void ScreenCaptureRect::ClearAllCaptureTarget() {
    scaleOnce = false;
    _captureList.clear();
}

Shared<Texture> ScreenCaptureRect::Capture() {
    // Null targets go first, because the loops below dereference each one and match layers to
    // targets by index.
    std::erase_if(_captureList, [](const auto& target) { return !target; });
    if (_captureList.empty()) return nullptr;

    // All are noted before any is moved, for one target may lie inside another.
    std::vector<int> layers;
    for (const auto& target : _captureList) layers.push_back(target->layer);
    for (const auto& target : _captureList) setLayer(target, *LayerByName("ScreenShot"));
    Shared<Texture> picture;
    Run([&] { picture = Test(); });
    for (std::size_t i = 0; i < layers.size(); ++i) setLayer(_captureList[i], layers[i]);
    return picture;
}

Shared<Texture> ScreenCaptureRect::Capture(Rect rect) {
    return CutOut(Display::ReadScreen(), rect);
}

Shared<Texture> ScreenCaptureRect::Test() {
    const Shared<Texture> picture = CaptureCamera(renderCamera, CaptureArea());
    if (picture) HandOut(picture);
    return picture;
}

Rect ScreenCaptureRect::CaptureArea() const {
    if (m_camereZone && m_camereZone->IsActive()) return ZoneOnScreen(*m_camereZone, *renderCamera);
    const Vec2 centre = Vec2(renderCamera->WorldToScreen(Object()->Position())) + captureOffset;
    // A captureSize of 0.5 by 0.5 reaches 0.5 * 100 / 2 = 25 pixels each way, a square of 50.
    const Vec2 reach = captureSize * kPixelsPerUnit / 2.0f;
    return Rect::Between(centre - reach, centre + reach);
}

Shared<Texture> ScreenCaptureRect::CaptureCamera(Ref<Camera> camera, Rect rect) {
    // The render is as large as the screen, so a rectangle in screen pixels fits it unchanged.
    const glm::ivec2 size = Screen::Size();
    RenderTexture screen(size.x, size.y);
    camera->Render(screen);
    return CutOut(screen.Pixels(), rect);
}

void ScreenCaptureRect::HandOut(const Shared<Texture>& picture) {
    // The scale is multiplied, so repeating it at each capture would make the outputs grow or
    // shrink every time.
    const bool isFirst = !std::exchange(scaleOnce, true);
    const Vec2 worldSize(Native2dScreenUtil::GetScreenWidth(), Native2dScreenUtil::GetScreenHeight());
    // With a view 10 units high on a screen of 2000 pixels this is 10 * 100 / 2000 = 0.5: a sprite
    // shows 100 pixels to the unit, the screen 200.
    const Vec3 factor(worldSize * kPixelsPerUnit / Screen::Size(), 1);
    const auto rescale = [&](Ref<SceneObject> output) {
        if (isFirst) output->SetLocalScale(output->LocalScale() * factor);
    };
    const auto show = [&, sprite = Sprite::Create(picture)](Ref<SpriteRenderer> output) {
        if (!output) return;
        output->sprite = sprite;
        rescale(output->Object());
    };
    const auto paint = [&](Ref<RenderTexturePainter> output) {
        if (!output) return;
        output->SetSourceTexture(picture);
        rescale(output->Object());
    };

    show(outPutSprite);
    paint(outPutPainter);
    if (!isFirst) return;
    std::ranges::for_each(outPutSprites, show);
    std::ranges::for_each(outPutPainters, paint);
}

float ScreenCaptureRect::CaculateTransparentPercent(const std::string& key) {
    const Shared<Texture> picture = Capture();
    if (!picture) {
        LogError("{}: there is no capture to measure", Object()->Path());
        return 0;
    }
    const int count = CountOpaquePixels(picture->Pixels());
    LogInfo("alphaCount: {}", count);
    // A new key starts at 0, which stands for no reference yet. If the first count is 2000, a
    // later 500 gives 0.25; a count of 0 is not kept as the reference, so the next capture may
    // still set it.
    int& firstCount = _alphaDic[key];
    if (firstCount > 0) return static_cast<float>(count) / static_cast<float>(firstCount);
    firstCount = count;
    return 1;
}

}  // namespace pavolia
