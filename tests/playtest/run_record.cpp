/*
 * Holds the log sink for as long as the record lives, and saves each engine's list of missing
 * resources before that engine ends, so that Missing can join it with the list of the one running
 * now.
 */
#include "run_record.h"

#include "engine/assets/resources.h"

namespace pavolia::playtest {

RunRecord::RunRecord(LogSink sink) {
    SetLogSink(std::move(sink));
}

RunRecord::~RunRecord() {
    SetLogSink({});
}

void RunRecord::StartEngine(std::optional<Engine>& engine, const EngineOptions& options) {
    // The list goes with its engine.
    if (engine) missingBefore_.insert(Resources::Missing().begin(), Resources::Missing().end());
    engine.reset();
    engine.emplace(options);
}

std::set<std::string> RunRecord::Missing() const {
    std::set<std::string> missing = missingBefore_;
    missing.insert(Resources::Missing().begin(), Resources::Missing().end());
    return missing;
}

}  // namespace pavolia::playtest
