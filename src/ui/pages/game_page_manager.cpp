/*
 * Takes a page from its first frame to its start, and plays voice lines and shows a finger hint
 * along the way. The order is fixed: OnFirstFrame starts the preload, PreLoadComplete runs Init
 * and then RemoveLoading, and OnLoadingRemoved follows when the overlay has gone. The praise
 * methods share soundCount_, which decides when PlayRandomSound speaks, and lastSound_, which
 * prevents repeats.
 */
#include "ui/pages/game_page_manager.h"

#include "core/audio_manager.h"
#include "core/loading.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"
#include "engine/system/random.h"

namespace pavolia {

void ChecklistLine::Describe(Type<ChecklistLine>& type) {
    type.Field("picture", &ChecklistLine::picture).Field("words", &ChecklistLine::words);
}

void GamePageManager::Describe(Type<GamePageManager>& type) {
    type.Base<BasePageManager>()
        .Field("levelfinishParticle", &GamePageManager::levelfinishParticle)
        .Field("togetherParticle", &GamePageManager::togetherParticle)
        .Field("quanpingParticle", &GamePageManager::quanpingParticle)
        .Field("quanpingsmallParticle", &GamePageManager::quanpingsmallParticle)
        .Field("fingerTip", &GamePageManager::fingerTip)
        .Field("STEP_1", &GamePageManager::STEP_1)
        .Field("STEP_2", &GamePageManager::STEP_2)
        .Field("STEP_3", &GamePageManager::STEP_3)
        .Field("STEP_4", &GamePageManager::STEP_4)
        .Field("STEP_5", &GamePageManager::STEP_5)
        .Field("checklist", &GamePageManager::checklist)
        .Field("sounds", &GamePageManager::sounds)
        .Field("randCount", &GamePageManager::randCount)
        .Method("PlayRandomSound", &GamePageManager::PlayRandomSound)
        .Method("PlayRandomSoundImmediately", &GamePageManager::PlayRandomSoundImmediately)
        .Method("HideFingerTip", &GamePageManager::HideFingerTip);
}

void GamePageManager::OnFirstFrame() {
    // Set before the preload starts, so code that runs from Init can already find the page here.
    gamePageInstance = this;
    StartPreLoad();
}

void GamePageManager::PreLoadComplete() {
    BasePageManager::PreLoadComplete();
    // Init has to come before the overlay is removed, or the player would see the page being set
    // up.
    Init();
    RemoveLoading();
}

void GamePageManager::RemoveLoading() {
    // A page opened without an overlay starts at once.
    if (!Loading::current) return OnLoadingRemoved();
    // Subscribes before asking for the removal, so the event is not missed even if it is raised
    // during Remove.
    Loading::current->OnRemoved.Add(this, [this] { OnLoadingRemoved(); });
    Loading::current->Remove();
}

void GamePageManager::PlayRandomSound() {
    // With the defaults the count starts at 3, so the first call makes it 4 and praises. It then
    // restarts from 0, and the next praise comes on the fourth call.
    if (++soundCount_ < randCount) return;
    soundCount_ = 0;
    Praise();
}

void GamePageManager::PlayRandomSoundImmediately() {
    // Counts as one call but does not restart the count: from 0, two more calls of PlayRandomSound
    // bring it to 3 and praise again.
    ++soundCount_;
    Praise();
}

void GamePageManager::Praise() {
    const int count = static_cast<int>(sounds.size());
    if (count == 0) return;
    // Draws again while the result equals the last one. A single sound has to be exempt, or the
    // loop would never end; the initial -1 matches no index.
    int index = Random::Int(0, count);
    while (count > 1 && index == lastSound_) index = Random::Int(0, count);
    lastSound_ = index;
    // Passes false because both callers have already dealt with the count.
    PlayAudio(sounds[index], /*addRandomCount=*/false);
}

void GamePageManager::PlayAudio(const std::string& path, bool addRandomCount) {
    // Counted before loading, so a sound that cannot be loaded still moves the next praise closer.
    if (addRandomCount) ++soundCount_;
    const auto clip = LoadSound(path);
    if (!clip) return;
    // The source is created on the first sound that loads, so until then StopSound has nothing to
    // stop.
    if (!voice_) voice_ = Object()->AddComponent<AudioSource>();
    voice_->PlayOneShot(clip);
}

void GamePageManager::StopSound() {
    if (voice_) voice_->Stop();
}

void GamePageManager::ShowFingerTip() {
    // The finger is optional: on a page without one, showing and hiding do nothing.
    if (fingerTip) fingerTip->SetActive(true);
}

void GamePageManager::ShowFingerTip(Vec3 worldPos) {
    ShowFingerTip();
    if (fingerTip) fingerTip->SetPosition(worldPos);
}

void GamePageManager::HideFingerTip() {
    if (fingerTip) fingerTip->SetActive(false);
}

}  // namespace pavolia
