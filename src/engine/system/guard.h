// The border between engine and game: a fault in game code is logged there, and the frame goes on.
#pragma once

#include <exception>

#include "engine/system/log.h"

namespace pavolia {

template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Error, error.what());
    }
}

}  // namespace pavolia
