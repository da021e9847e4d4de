#include "bench/bench_registry.h"

#include <algorithm>

namespace tq::bench {

double MedianMs(int rRuns, const std::function<void()>& rWork) {
  std::vector<double> times;
  for (int i = 0; i < rRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    rWork();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace tq::bench
