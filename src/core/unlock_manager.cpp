/*
 * Keeps progress as integers in Settings. The getters read the store directly, but currentLv is a
 * copy in memory: Init must fill it before use, and a change lasts beyond this run only after
 * SaveCurrentlv.
 */
#include "core/unlock_manager.h"

#include "engine/system/global.h"
#include "engine/system/settings.h"

namespace pavolia {
namespace {

constexpr char kCurrentLevelKey[] = "CurrentLv";
constexpr char kMapLevelKey[] = "UnlockMapLevel";
constexpr char kCompleteCountKey[] = "lv_complete_count";
constexpr char kRatedKey[] = "rate_us";
constexpr int kFirstLevel = 1;

// SetInt and Save go together here, so a caller cannot forget the save.
void Store(const std::string& key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

}  // namespace

UnlockManager& UnlockManager::instance() {
    return Global<UnlockManager>();
}

void UnlockManager::Init() {
    currentLv = Settings::GetInt(kCurrentLevelKey, kFirstLevel);
}

void UnlockManager::SaveCurrentlv() {
    Store(kCurrentLevelKey, currentLv);
}

int UnlockManager::GetUnlockMapLevel() const {
    return Settings::GetInt(kMapLevelKey, kFirstLevel);
}

void UnlockManager::SetMapLevel(int value) {
    // With level 4 open, a value of 3 or 4 writes nothing and 5 opens the next, so replaying an
    // early level takes nothing away.
    if (value > GetUnlockMapLevel()) Store(kMapLevelKey, value);
}

void UnlockManager::ResetMapLevel() {
    currentLv = kFirstLevel;
    // One save for both, so that the current level is never stored beyond the open ones.
    Settings::SetInt(kMapLevelKey, kFirstLevel);
    SaveCurrentlv();
}

void UnlockManager::SaveRateused() {
    Store(kRatedKey, 1);
}

bool UnlockManager::GetRateused() const {
    return Settings::GetInt(kRatedKey) == 1;
}

void UnlockManager::SaveLvCompleteCount() {
    // The count is read from the store each time, so there is no second copy to keep in step.
    Store(kCompleteCountKey, GetLvCompleteCount() + 1);
}

int UnlockManager::GetLvCompleteCount() const {
    return Settings::GetInt(kCompleteCountKey);
}

void UnlockManager::ResetLvCompleteCount() {
    Store(kCompleteCountKey, 0);
}

}  // namespace pavolia
