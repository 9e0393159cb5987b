// A sound. It stays compressed in memory and is decoded while it plays, so even music loads at once.
#pragma once

#include <string>

#include "engine/assets/resources.h"

namespace pavolia {

class AudioClip {
public:
    /// A clip without a file is a silence of that length.
    AudioClip(std::string name, float seconds, Shared<const std::string> oggFile = nullptr)
        : name(std::move(name)), length_(seconds), file_(std::move(oggFile)) {}

    /// The baked `sounds/<path>.ogg`, named by its path; null if missing or damaged.
    static Shared<AudioClip> Load(const std::string& path);

    /// In seconds.
    float Length() const { return length_; }
    const Shared<const std::string>& File() const { return file_; }

    std::string name;

private:
    float length_;
    Shared<const std::string> file_;
};

}  // namespace pavolia
