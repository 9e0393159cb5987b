/*
 * Shows one bar for several keys, with messages or direct calls choosing the key and its fraction.
 * Setting a higher fraction for the current key just records the gain, and Tick then pays it out
 * in steps of m_speed; switching keys jumps instead. When the fill is nearly full, Tick hides the
 * frame and drops the key. SetFill is the one place that writes the fill, so the mark stays in
 * line with it.
 */
#include "ui/widgets/progress_indicator.h"

#include "core/messenger.h"
#include "engine/scene/type.h"
#include "engine/system/log.h"
#include "engine/tween/tween.h"

namespace pavolia {
namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.3f;
constexpr float kNearlyFull = 0.99f;

// resetProgress is overloaded, so its bare address is ambiguous; the spelled-out pointer types
// pick one version for the method table and the listeners.
constexpr void (ProgressIndicator::*kResetBar)() = &ProgressIndicator::resetProgress;
constexpr void (ProgressIndicator::*kResetKey)(const std::string&) = &ProgressIndicator::resetProgress;

}  // namespace

PAVOLIA_COMPONENT(ProgressIndicator);

void ProgressIndicator::Describe(Type<ProgressIndicator>& type) {
    type.Field("background", &ProgressIndicator::background)
        .Field("progress", &ProgressIndicator::progress)
        .Field("mark", &ProgressIndicator::mark)
        .Field("m_speed", &ProgressIndicator::m_speed)
        .Method("showProgress", &ProgressIndicator::showProgress)
        .Method("hideProgress", &ProgressIndicator::hideProgress)
        .Method("setProgress", &ProgressIndicator::setProgress)
        .Method("swithProgress", &ProgressIndicator::swithProgress)
        .Method("resetProgress", kResetBar)
        .Method("resetProgress", kResetKey)
        .Method("addProgressKey", &ProgressIndicator::addProgressKey)
        .Method("removeProgressKey", &ProgressIndicator::removeProgressKey);
}

// The mark's place at an empty fill and the bar's width are measured here, and SetFill builds on
// both. The mark is optional, the progress image is not.
void ProgressIndicator::OnCreate() {
    if (mark) {
        mark->SetActive(false);
        markStartPos = mark->AnchoredPosition();
    }
    barWidth = progress->Object()->Size().x;
}

void ProgressIndicator::OnActivate() {
    Messenger::AddListener(EVENT_SHOW_PROGRESS, this, &ProgressIndicator::showProgress);
    Messenger::AddListener(EVENT_HIDE_PROGRESS, this, &ProgressIndicator::hideProgress);
    Messenger::AddListener(EVENT_SET_PROGRESS, this, &ProgressIndicator::setProgress);
    Messenger::AddListener(EVENT_RESET_PROGRESS, this, kResetKey);
}

// Mirrors OnActivate: a listener added there needs its removal here, or messages would still reach
// an inactive component.
void ProgressIndicator::OnDeactivate() {
    Messenger::RemoveListener(EVENT_SHOW_PROGRESS, this, &ProgressIndicator::showProgress);
    Messenger::RemoveListener(EVENT_HIDE_PROGRESS, this, &ProgressIndicator::hideProgress);
    Messenger::RemoveListener(EVENT_SET_PROGRESS, this, &ProgressIndicator::setProgress);
    Messenger::RemoveListener(EVENT_RESET_PROGRESS, this, kResetKey);
}

// Less than one whole step is not paid out. A gain of 0.01 at speed 0.008 moves the fill once and
// leaves 0.002; the next setProgress measures from the fill itself, so that rest isn't lost.
void ProgressIndicator::Tick() {
    if (m_currentProgressKey.empty() || m_tempAddPercent < m_speed) return;
    m_tempAddPercent -= m_speed;
    SetFill(progress->fillAmount + m_speed);
    // Steps and rounding can leave the fill just short of 1, so 0.99 already counts as full.
    if (progress->fillAmount < kNearlyFull) return;
    hideProgress();
    resetProgress(m_currentProgressKey);
}

void ProgressIndicator::showProgress(const std::string& key) {
    if (key.empty()) return;
    // Adding keeps a fraction that is already stored and gives a new key 0, so the lookup with
    // at() below can't throw.
    addProgressKey(key);
    if (key != m_currentProgressKey) swithProgress(key, progressDic.at(key));

    const Ref<SceneObject> frame = background->Object();
    frame->SetActive(true);
    // A hide still under way would end by switching the frame off again, so it is stopped before
    // the frame grows from nothing.
    tween::Kill(frame);
    frame->SetLocalScale(0);
    tween::Scale(frame, 1, kShowSeconds).With(Ease::OutBack).OnComplete(this, [this] {
        if (mark) mark->SetActive(true);
    });
}

void ProgressIndicator::hideProgress() {
    const Ref<SceneObject> frame = background->Object();
    tween::Kill(frame);
    frame->SetLocalScale(1);
    // The frame is switched off when the shrinking is done, as it would otherwise vanish at once.
    // The current key and its fraction outlast a hide.
    tween::Scale(frame, 0, kHideSeconds).With(Ease::InBack).OnComplete(this, [this, frame] {
        if (mark) mark->SetActive(false);
        frame->SetActive(false);
    });
}

void ProgressIndicator::setProgress(const std::string& key, float percent) {
    if (std::isnan(percent) || !progressDic.contains(key)) return;
    if (key != m_currentProgressKey) return swithProgress(key, percent);
    if (percent <= progress->fillAmount) return;
    // The gain is replaced, not added to: with the fill at 0.3, a call with 0.5 and then one with
    // 0.6 leave 0.3 to gain, not 0.5.
    m_tempAddPercent = percent - progress->fillAmount;
    // This is the goal and not the fill on show, so returning to the key later jumps straight to
    // it.
    progressDic[key] = percent;
}

void ProgressIndicator::swithProgress(const std::string& key, float percent) {
    if (std::isnan(percent)) return;
    LogInfo("swithProgress: {} {}", key, percent);
    m_currentProgressKey = key;
    // What the last tool had still to gain is not this one's.
    m_tempAddPercent = 0;
    SetFill(percent);
}

void ProgressIndicator::resetProgress() {
    m_currentProgressKey.clear();
    m_tempAddPercent = 0;
    SetFill(0);
}

void ProgressIndicator::resetProgress(const std::string& key) {
    // The key may be a reference to m_currentProgressKey, as it is from Tick. It has to be erased
    // before the other overload clears that string.
    removeProgressKey(key);
    resetProgress();
}

void ProgressIndicator::addProgressKey(const std::string& key) {
    if (!key.empty()) progressDic.try_emplace(key, 0);
}

void ProgressIndicator::removeProgressKey(const std::string& key) {
    if (key.empty()) return LogInfo("this was something wrong with the key: {}", key);
    progressDic.erase(key);
}

// The mark is placed from its starting point and the clamped fill, so errors don't add up: on a
// bar 400 wide, a fill of 0.25 puts it 100 to the right.
void ProgressIndicator::SetFill(float fraction) {
    progress->fillAmount = Clamp01(fraction);
    if (mark) mark->SetAnchoredPosition(markStartPos + Vec2(barWidth * progress->fillAmount, 0));
}

}  // namespace pavolia
