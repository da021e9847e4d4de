#pragma once
// Benchmark figures register themselves; scripts/bench prints them in registration order.
//   TQ_BENCH_FIGURE(datafile_open_750, "ms") { ...; return elapsedMs; }
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace tq::bench {

struct Figure {
  std::string name;
  std::string unit;
  std::function<double()> measure;
};

inline std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

struct Registrar {
  Registrar(std::string rName, std::string rUnit, std::function<double()> rMeasure) {
    Figures().push_back({std::move(rName), std::move(rUnit), std::move(rMeasure)});
  }
};

// A temporary folder the figures share for their files: made on first use, removed with
// everything in it when the run ends.
const std::string& ScratchFolder();

// Median milliseconds of rRuns calls of rWork.
double MedianMs(int rRuns, const std::function<void()>& rWork);

}  // namespace tq::bench

#define TQ_BENCH_FIGURE(name, unit)                                              \
  static double BenchFigure_##name();                                            \
  static ::tq::bench::Registrar gBenchRegistrar_##name(#name, unit, BenchFigure_##name); \
  static double BenchFigure_##name()
