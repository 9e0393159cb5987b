#include "figures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace pavolia::playtest {
namespace {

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
    return fmt::format("{} frame_p50_ms={:.2f} frame_p99_ms={:.2f} draw_calls_max={} texture_mib={:.1f}", summary,
                       Percentile(frameMs, 50), Percentile(frameMs, 99), drawCallsMax,
                       static_cast<double>(textureBytesMax) / (1 << 20));
}

std::string MemorySummary() {
    constexpr std::size_t kKib = 1024;
    const auto heap = mallinfo2();
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return fmt::format("heap_kib={} resident_kib={}", (heap.uordblks + heap.hblkhd) / kKib,
                       residentPages * getpagesize() / kKib);
}

}  // namespace pavolia::playtest
