/*
 * Runs the benchmarks' shared scratch folder and timing helper. Scratch makes a unique temporary
 * folder when it is constructed and removes it when it is destroyed.
 */
#include "bench/bench_registry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tq::bench {

namespace {

class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq406n-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the new folder's path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    mPath = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(mPath, ec);
  }
  const std::string& Path() const { return mPath; }

 private:
  std::string mPath;
};

}  // namespace

const std::string& ScratchFolder() {
  // Made on the first call and destroyed at program exit, which removes the folder.
  static const Scratch scratch;
  return scratch.Path();
}

double MedianMs(int rRuns, const std::function<void()>& rWork) {
  std::vector<double> times;
  for (int i = 0; i < rRuns; ++i) {
    auto start = std::chrono::steady_clock::now();
    rWork();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  // For an even count this takes the upper middle value: four runs take times[2].
  return times[times.size() / 2];
}

}  // namespace tq::bench
