// State that would be static, but lives only as long as the running engine, so that each test starts clean.
#pragma once

#include <functional>

namespace pavolia {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;

/// Runs `release` when the engine ends, latest first.
void ReleaseWithEngine(std::function<void()> release);
}  // namespace detail

/// The engine's one `T`, made on first use. Main thread only.
template <class T>
T& Global() {
    if (!detail::globalInstance<T>) {
        detail::globalInstance<T> = new T();
        detail::ReleaseWithEngine([] {
            delete detail::globalInstance<T>;
            detail::globalInstance<T> = nullptr;
        });
    }
    return *detail::globalInstance<T>;
}

}  // namespace pavolia
