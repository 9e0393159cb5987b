/*
 * Builds keys from data and finds the value between them at a given time. Reading leaves at least
 * one key, sorted and with no time twice, and `At` relies on that when it searches, takes the
 * front key and divides by the span between neighbours.
 */
#include "engine/animation/keyframes.h"

namespace pavolia {

Vec4 NumberKey(const Data& data) {
    return Vec4(data.AsFloat());
}

Vec4 ColorKey(const Data& data) {
    const Color color = data.AsColor();
    return {color.r, color.g, color.b, color.a};
}

Keyframes::Keyframes(const Data& data, const std::function<Vec4(const Data&)>& readValue, Motion motion)
    : motion_(motion) {
    if (!data.IsMap()) {
        keys_.push_back({0, readValue(data)});
        return;
    }
    for (const auto& [time, value] : data.Entries())
        keys_.push_back({value.NewScalar(time).AsFloat(), readValue(value)});
    if (keys_.empty()) data.Fail("expected at least one key");
    std::ranges::sort(keys_, {}, &Key::time);
    // Equal times would make a span of 0, by which `At` and `SlopeAt` divide.
    if (std::ranges::adjacent_find(keys_, {}, &Key::time) != keys_.end()) data.Fail("two keys have the same time");
}

Vec4 Keyframes::At(float time) const {
    // The first key later than `time`, so at exactly a key's time that key is `from` and `t` is 0.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
    if (next == 0) return keys_.front().value;
    const Key& from = keys_[next - 1];
    if (next == keys_.size() || motion_ == Motion::Stepped) return from.value;

    const Key& to = keys_[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (motion_ == Motion::Linear) return Lerp(from.value, to.value, t);
    // A cubic Hermite curve: an ease between the two values, bent by the speeds at which it leaves and arrives.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
           (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * (t * (1 - t) * span);
}

// Worked out for each component by itself. Slopes of 1 and 3 on the two sides give 2 * 1 * 3 / (1
// + 3) = 1.5; where the signs differ or one is 0, the slope stays 0.
Vec4 Keyframes::SlopeAt(size_t index) const {
    Vec4 slope{0};
    if (index == 0 || index + 1 == keys_.size()) return slope;
    const auto between = [](const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); };
    const Vec4 in = between(keys_[index - 1], keys_[index]);
    const Vec4 out = between(keys_[index], keys_[index + 1]);
    for (int i = 0; i < Vec4::length(); ++i) {
        // The harmonic mean stays low enough not to overshoot.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

}  // namespace pavolia
