/*
 * Drag positions become screen points here, pictures are looked up, and strokes are passed to a
 * checker until it reports enough.
 */
#include "tools/paint/painting_tool_parts.h"

#include "engine/system/log.h"
#include "ui/pages/base_page_manager.h"

namespace pavolia {

Vec2 TriggerOnScreen(const Drag& drag) {
    return Camera::Main()->WorldToScreen(drag.Trigger()->Position());
}

Shared<Texture> PictureOrPreloaded(const Shared<Texture>& picture, const std::string& path) {
    if (picture || path.empty()) return picture;
    const TextureTable& preloaded = BasePageManager::loadedTexture2D();
    if (const auto entry = preloaded.find(path); entry != preloaded.end()) return entry->second;
    LogError("The page has not preloaded the picture '{}'", path);
    return nullptr;
}

void CheckedStrokes::CheckStroke(Vec2 screenPos) {
    if (!check) return;
    check->Drawing(screenPos);
    // The share must exceed completeRate, not just reach it. The flag is set only once that holds,
    // so earlier strokes do not use up the one event.
    if (check->Progress() > completeRate && !std::exchange(m_SendComplete, true)) OnCheckComplete.Raise();
}

void CheckedStrokes::EndCheckedStroke() {
    if (check) check->EndDraw();
}

}  // namespace pavolia
