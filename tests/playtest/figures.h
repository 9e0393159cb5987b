// What one visit to a scene has cost.
#pragma once

#include <string>
#include <vector>

namespace pavolia::playtest {

struct Figures {
    /// "frames=N logic_p99_ms=X errors=N", and the figures of drawing if every frame was drawn.
    std::string Summary() const;

    std::vector<double> logicMs;
    std::vector<double> frameMs;
    int drawCallsMax = 0;
    std::size_t textureBytesMax = 0;
    /// The most that the system held for the process during the visit, if every frame was drawn.
    std::size_t peakResidentKib = 0;
    int errors = 0;
};

/// "heap_kib=N resident_kib=N": what the process has allocated and not freed, and what the system holds for it.
std::string MemorySummary();

/// The most that the system has held for the process since the last `ForgetPeakResident`, or since it started.
std::size_t PeakResidentKib();
void ForgetPeakResident();

}  // namespace pavolia::playtest
