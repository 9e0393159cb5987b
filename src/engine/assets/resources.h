// The built-in resources by path. Assets are shared by count: one that nobody holds is read afresh.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace pavolia {

template <class T>
using Shared = std::shared_ptr<T>;

class Resources {
public:
    /// None when there is no such asset. An asset type offers `static Shared<T> Load(const std::string& path)`.
    template <class T>
    static Shared<T> Load(const std::string& path) {
        if (auto held = Held<T>(path)) return held;
        return Adopt(path, T::Load(path));
    }

    /// None unless something holds it now.
    template <class T>
    static Shared<T> Held(const std::string& path) {
        return std::static_pointer_cast<T>(FindHeld(typeid(T), path));
    }

    /// Shares an asset that was read elsewhere, and gives the one to use: another may have been loaded meanwhile.
    template <class T>
    static Shared<T> Adopt(const std::string& path, Shared<T> asset) {
        if (auto held = Held<T>(path)) return held;
        Remember(typeid(T), path, asset);
        return asset;
    }

    /// Lets go of what is kept only to be quick, such as parsed templates.
    static void FreeUnused();
    /// Keeps `asset` until the next `FreeUnused`, for what is cheap to keep and asked for often.
    static void KeepForNow(Shared<void> asset);
    /// Every path that was asked for in vain, once each.
    static const std::vector<std::string>& Missing();

private:
    static Shared<void> FindHeld(const std::type_info& type, const std::string& path);
    static void Remember(const std::type_info& type, const std::string& path, const Shared<void>& asset);
};

/// A text from `texts/`, named without its ending (.csv, .xml or .txt).
struct TextAsset {
    static Shared<TextAsset> Load(const std::string& path);

    std::string text;
};

}  // namespace pavolia
