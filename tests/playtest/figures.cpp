/*
 * Condenses the samples of a scene visit into one line of key=value figures, and reads the
 * process's memory from glibc and Linux's /proc. Calling `ForgetPeakResident` before a stretch of
 * work and `PeakResidentKib` after it limits the peak to that stretch.
 */
#include "figures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace pavolia::playtest {
namespace {

// Works on a copy, because `nth_element` reorders it. The index rounds down: for 200 values at 99
// per cent it is 199 * 99 / 100 = 197, the third largest.
double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    const auto place = values.begin() + (std::ssize(values) - 1) * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

}  // namespace

std::string Figures::Summary() const {
    std::string summary =
        fmt::format("frames={} logic_p99_ms={:.3f} errors={}", logicMs.size(), Percentile(logicMs, 99), errors);
    if (frameMs.empty()) return summary;
    return fmt::format(
        "{} frame_p50_ms={:.2f} frame_p99_ms={:.2f} draw_calls_max={} texture_mib={:.1f} peak_mib={:.1f}", summary,
        Percentile(frameMs, 50), Percentile(frameMs, 99), drawCallsMax,
        static_cast<double>(textureBytesMax) / (1 << 20), static_cast<double>(peakResidentKib) / (1 << 10));
}

std::string MemorySummary() {
    constexpr std::size_t kKib = 1024;
    const auto heap = mallinfo2();
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // Both fields count pages, hence the page size below.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return fmt::format("heap_kib={} resident_kib={}", (heap.uordblks + heap.hblkhd) / kKib,
                       residentPages * getpagesize() / kKib);
}

std::size_t PeakResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The search starts at 6, just past "VmHWM:", and `stoul` stops before the unit.
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(line.find_first_not_of(" \t", 6)));
    }
    return 0;
}

void ForgetPeakResident() {
    // The peak starts again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace pavolia::playtest
