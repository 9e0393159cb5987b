// What a whole run meets with, over all the engines that it starts one after another: a game that is quit and started
// again must not make the run forget what went wrong before.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/system/engine.h"
#include "engine/system/log.h"

namespace pavolia::playtest {

class RunRecord {
public:
    /// From now until its end, the log goes to `sink`: also what an engine logs while it starts.
    explicit RunRecord(LogSink sink);
    ~RunRecord();
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

    /// Ends the engine, keeping what it missed, and starts another.
    void StartEngine(std::optional<Engine>& engine, const EngineOptions& options);
    /// Every resource asked for in vain during the run, once each. An engine must be running.
    std::set<std::string> Missing() const;

private:
    std::set<std::string> missingBefore_;
};

}  // namespace pavolia::playtest
