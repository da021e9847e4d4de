// Runs every registered figure and prints "<name>: <value> <unit>", one line each. Names
// given as arguments run only the figures whose names contain one of them.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_registry.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  tq::InstallQtTimers();
  tq::SetProgramFolder(TQ_PROGRAM_DIR);
  std::vector<std::string> wanted(argv + 1, argv + argc);
  for (const tq::bench::Figure& figure : tq::bench::Figures()) {
    if (!wanted.empty() && std::none_of(wanted.begin(), wanted.end(), [&](const std::string& rPart) {
          return figure.name.find(rPart) != std::string::npos;
        }))
      continue;
    double value = figure.measure();
    if (figure.unit.empty()) std::printf("%s: %.3f\n", figure.name.c_str(), value);
    else std::printf("%s: %.3f %s\n", figure.name.c_str(), value, figure.unit.c_str());
    std::fflush(stdout);
  }
  return 0;
}
