#pragma once
// Two worlds of one process timed in turn, for a share of a frame measured on a loaded machine:
// a block of frames in each, the order swapped every round, so whatever else the machine does
// falls on both alike. The figures are thread CPU milliseconds per frame of each block and the
// round's difference; their medians are the figures to report.
#include <algorithm>
#include <vector>

#include "bench/thread_cpu_time.h"
#include "engine/runtime/world.h"

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct WorldRounds {
  int frames = 60;  // a block
  std::vector<double> first, second, extra;  // per frame: the first world, the second, their difference

  /// One round: a block in each world, the second world's first on every other round.
  void Run(engine::World& a, engine::World& b) {
    const bool bFirst = first.size() % 2 == 1;
    const double x = Block(bFirst ? b : a);
    const double y = Block(bFirst ? a : b);
    const double aMs = bFirst ? y : x, bMs = bFirst ? x : y;
    first.push_back(aMs);
    second.push_back(bMs);
    extra.push_back(aMs - bMs);
  }

 private:
  double Block(engine::World& world) const {
    world.MakeCurrent();
    const double begin = ThreadCpuSeconds();
    world.StepFrames(frames);
    return (ThreadCpuSeconds() - begin) * 1e3 / frames;
  }
};
