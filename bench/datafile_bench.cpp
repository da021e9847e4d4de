// Data files with a full list of 750 channels: open, save and the unsaved-changes check.
#include <filesystem>
#include <string>

#include "bench/bench_registry.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"

namespace tq {
namespace {

// New data with 750 channels, saved to a temporary file whose path is returned.
std::string PrepareFile750() {
  SetBandTexts(0);
  InitHyperBands();
  NewRadioData();
  gRadioData.ChannelCount = 0;
  for (int n = 1; n <= kShownChannels; ++n)
    MakeDefaultChannel(n, std::to_string(136.0 + n * 0.0125), 0, 0);
  std::string path = bench::ScratchFolder() + "/bench750.dat";
  SaveDataFile(path);
  return path;
}

}  // namespace
}  // namespace tq

TQ_BENCH_FIGURE(datafile_open_750, "ms") {
  const std::string path = tq::PrepareFile750();
  bool ok = true;
  double ms = tq::bench::MedianMs(21, [&] { ok = tq::OpenDataFile(path) && ok; });
  return ok ? ms : -1;
}

TQ_BENCH_FIGURE(datafile_save_750, "ms") {
  const std::string path = tq::PrepareFile750();
  bool ok = true;
  double ms = tq::bench::MedianMs(21, [&] { ok = tq::SaveDataFile(path) && ok; });
  return ok ? ms : -1;
}

TQ_BENCH_FIGURE(isdatasaved_750, "ms") {
  tq::PrepareFile750();
  // The worst case: every field compared because nothing changed.
  volatile bool saved = false;
  double ms = tq::bench::MedianMs(51, [&] { saved = tq::IsDataSaved(); });
  return saved ? ms : -1;
}
