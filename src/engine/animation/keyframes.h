// One value over time, given by keys.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/data.h"

namespace pavolia {

class Keyframes {
public:
    enum class Motion {
        Smooth,  ///< Comes to rest at the ends and wherever it turns round, and never overshoots a key.
        Linear,
        Stepped,
    };

    struct Key {
        float time;
        Vec4 value;
    };

    /// At least one key, in the order of time.
    explicit Keyframes(std::vector<Key> keys, Motion motion = Motion::Smooth)
        : motion_(motion), keys_(std::move(keys)) {}
    /// From a map of times to values, or from one value that always holds.
    Keyframes(const Data& data, const std::function<Vec4(const Data&)>& readValue, Motion motion = Motion::Smooth);

    const std::vector<Key>& Keys() const { return keys_; }
    /// The first and the last key hold beyond their times.
    Vec4 At(float time) const;

private:
    Vec4 SlopeAt(size_t index) const;

    Motion motion_;
    std::vector<Key> keys_;
};

/// Key values.
Vec4 NumberKey(const Data& data);
Vec4 ColorKey(const Data& data);

}  // namespace pavolia
