/*
 * Collects a run's samples and turns them into text at the end. Add and AddInterval each skip
 * their own warm-up and store what follows; Line works out the figures from the stored lists,
 * leaving them unchanged, and adds the physics and pacing parts only when there is something to
 * report. Print sends that text to standard output.
 */
#include "app/FrameStats.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cstdio>

#include "engine/physics/Physics.h"

namespace {
// The value at fraction q of the sorted list (0.5 the median, 0.95 the 95th percentile).
template <class T>
T Quantile(std::vector<T> v, double q) {
    if (v.empty()) return T();
    // Rounds down without averaging neighbours: 10 values give index 5 for the median and 9 (from
    // 9.5) for p95. The min keeps q = 1 inside the list.
    size_t i = std::min(v.size() - 1, size_t(double(v.size()) * q));
    // Only position i needs its sorted value, so a full sort is spared; v is a copy, and the
    // caller's list keeps its frame order.
    std::nth_element(v.begin(), v.begin() + long(i), v.end());
    return v[i];
}
}  // namespace

void FrameStats::Add(double ms, long drawCalls, long triangles) {
    if (seen_++ < kWarmUpFrames) return;
    ms_.push_back(ms);
    drawCalls_.push_back(drawCalls);
    triangles_.push_back(triangles);
}

void FrameStats::AddInterval(double ms) {
    if (intervalsSeen_++ < kWarmUpFrames) return;
    intervals_.push_back(ms);
}

std::string FrameStats::Line() const {
    char line[200];
    std::snprintf(
        line, sizeof line,
        "frame stats: draw calls %ld, triangles %ld, median frame %.2f ms, p95 %.2f ms, peak memory "
        "%.0f MiB",
        Quantile(drawCalls_, 0.5), Quantile(triangles_, 0.5), Quantile(ms_, 0.5), Quantile(ms_, 0.95),
        PeakMemoryMiB());
    // Copied out now because the physics part below reuses the line buffer.
    std::string out = line;
    // The physics layer's own work beside Bullet's step, over the whole run.
    const eng::Physics::StepTimes t = eng::Physics::stepTimes();
    if (t.steps > 0) {
        const double steps = double(t.steps);
        std::snprintf(line, sizeof line,
                      "\nphysics split: %llu steps, layer %.4f ms, Bullet %.4f ms, trigger hooks %.4f ms a step, "
                      "layer/Bullet %.2f",
                      static_cast<unsigned long long>(t.steps), t.layer * 1e3 / steps, t.bullet * 1e3 / steps,
                      t.hooks * 1e3 / steps, t.bullet > 0 ? t.layer / t.bullet : 0.0);
        out += line;
    }
    if (intervals_.empty()) return out;
    double total = 0;
    for (double ms : intervals_) total += ms;
    char pacing[160];
    // The rate is shown frames over total time: 120 intervals adding up to 2000 ms give 60.0 fps
    // over 2.0 s.
    std::snprintf(pacing, sizeof pacing,
                  "\nframe pacing: %.1f fps over %.1f s, interval median %.2f ms, p5 %.2f ms, p95 %.2f ms",
                  double(intervals_.size()) * 1000.0 / total, total / 1000.0, Quantile(intervals_, 0.5),
                  Quantile(intervals_, 0.05), Quantile(intervals_, 0.95));
    return out + std::string(pacing);
}

void FrameStats::Print() const {
    std::printf("%s\n", Line().c_str());
    std::fflush(stdout);
}

double PeakMemoryMiB() {
#if defined(__EMSCRIPTEN__)
    // The page's WebAssembly memory only grows, so its size now is its peak.
    return double(emscripten_get_heap_size()) / 1048576.0;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
#endif
}
