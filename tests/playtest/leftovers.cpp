/*
 * Gathers into one string what a scene has failed to put away: blocking layers, looping sounds
 * other than the music, running tweens, a changed time scale or volume. FindLeftovers appends a
 * clause for each finding, and FindTweens walks the tree below each root and appends to the same
 * string, so an empty result means that no check found anything.
 */
#include "leftovers.h"

#include "core/loading.h"
#include "core/unlock_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/system/clock.h"
#include "engine/system/settings.h"
#include "engine/tween/tween.h"
#include "ui/popups/block_layer.h"

namespace pavolia::playtest {
namespace {

/// Only the overlay has any business to move now.
void FindTweens(Ref<SceneObject> object, std::string& found) {
    // Returning here leaves out the overlay's children too, not just the overlay itself.
    if (Loading::current && object == Loading::current->Object()) return;
    const auto isTweening = [](const auto& component) { return tween::IsTweening(component); };
    if (tween::IsTweening(object) || std::ranges::any_of(object->Components(), isTweening)) {
        found += fmt::format(" a tween on {};", object->Path());
    }
    for (const auto& child : object->Children()) FindTweens(child, found);
}

}  // namespace

std::string FindLeftovers() {
    std::string found;
    if (!BlockLayer::blocks().empty() || SceneObject::FindComponent<BlockLayer>()) found += " a blocking layer;";
    for (const auto& source : AudioSource::PlayingLoops()) {
        const bool isMusic = source->Object()->name == "[AudioManager]";
        if (!isMusic) found += fmt::format(" a looping sound on {};", source->Object()->Path());
    }
    for (const auto& root : SceneObject::Roots()) FindTweens(root, found);
    if (Time::Scale() != 1) found += fmt::format(" a time scale of {};", Time::Scale());
    // Compared exactly, so a fade stopped halfway, at 0.5 say, is reported.
    if (AudioListener::Volume() != static_cast<float>(Settings::GetInt(kAudioSetting, 1))) {
        found += fmt::format(" a volume of {};", AudioListener::Volume());
    }
    return found;
}

}  // namespace pavolia::playtest
