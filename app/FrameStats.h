#pragma once
// `meadowhive --stats`: the figures of a run, gathered frame by frame and printed as one line at
// its end, so that any scene can be measured with the shipped program:
//
//   frame stats: draw calls D, triangles T, median frame M ms, p95 P ms, peak memory R MiB
//
// Draw calls and triangles are medians per frame (0 headless). Frame times are the game's own
// work: headless the frame step, windowed the whole frame up to the buffer swap, without the wait
// for the frame-rate target. The first frames (start-up, first uploads) are left out. Peak memory
// is the process's largest resident set over the whole run.
//
// A run that stepped physics adds where the steps' time went (engine Physics::stepTimes):
//
//   physics split: N steps, layer L ms, Bullet B ms, trigger hooks H ms a step, layer/Bullet R
//
// Windowed runs also give the time from one shown frame to the next, waits for the frame-rate
// target included, as a second line:
//
//   frame pacing: F fps over S s, interval median M ms, p5 A ms, p95 B ms
//
// F is the frames shown over the time they took (first frames left out likewise).
#include <string>
#include <vector>

class FrameStats {
  public:
    static constexpr int kWarmUpFrames = 10;

    // One frame, in order; the first kWarmUpFrames are not counted.
    void Add(double ms, long drawCalls, long triangles);
    // The time from the last shown frame to this one, in order, warm-up left out as above.
    void AddInterval(double ms);
    int frames() const { return int(ms_.size()); }
    std::string Line() const;
    void Print() const;

  private:
    int seen_ = 0, intervalsSeen_ = 0;
    std::vector<double> ms_, intervals_;
    std::vector<long> drawCalls_, triangles_;
};

// Largest resident set of this process so far, MiB.
double PeakMemoryMiB();
