// Writes the init data files that File New overlays: for both model spellings and both band
// variants, the default radio data with channels 1 to 4 at frequencies of that variant,
// each as a data file with its channel file. Usage: make_init_data <output folder>
#include <cstdio>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"
#include "core/record_io.h"
#include "platform/file_io.h"
#include "platform/group_write.h"

namespace {

// Channels 1 to 4 of new data: two in the VHF and two in the UHF transmit band.
const char* const kChannelFres[2][4] = {
    {"145.5000", "150.0000", "435.0000", "460.0000"},  // transmit 136-174 and 400-490 MHz
    {"145.0000", "145.5000", "433.0000", "438.5000"},  // transmit 144-146 and 430-440 MHz
};

bool WriteInitFiles(const std::string& rFolder, const std::string& rModel, int rBandType) {
  using namespace tq;
  gBandType = rBandType;
  SetBandTexts(rBandType);
  InitAllDefaults();
  InitTVChannelDefaults();
  gRadioData.ChannelCount = 0;
  for (int n = 1; n <= 4; ++n) MakeDefaultChannel(n, kChannelFres[rBandType][n - 1], 0, 0);
  gRadioData.BandType = int16_t(rBandType);

  std::vector<uint8_t> channelBytes;
  for (int i = 0; i < gRadioData.ChannelCount; ++i) AppendRecord(channelBytes, gChannels[i]);
  std::string path = rFolder + "/" + rModel + "_" + std::to_string(rBandType) + ".dat";
  std::string error;
  if (!WriteFilesTogether({{path, StoreRecord(gRadioData)}, {CompanionPath(path, "fre"), channelBytes}}, error)) {
    std::fprintf(stderr, "make_init_data: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_init_data <output folder>\n");
    return 2;
  }
  tq::InitHyperBands();
  for (const char* model : {"TQ_406N", "TQ-406N"})
    for (int band = 0; band <= 1; ++band)
      if (!WriteInitFiles(argv[1], model, band)) return 1;
  return 0;
}
