/*
 * Moves the option area and the two VFO records between gRadioData and the radio image, using the
 * same field lists from option_layout.h in both directions. Packing runs inside RunPacker under
 * the name of its function. The VFO record is built in a local buffer, and only the bytes the walk
 * touched are copied into the image. Unpacking a VFO record reads the option's DisplayStyle, so
 * the options must be unpacked before it.
 */
#include "link/option_packing.h"

#include <array>
#include <utility>

#include "core/radio_data.h"
#include "link/field_walk.h"
#include "link/option_layout.h"
#include "link/pack_support.h"
#include "link/radio_image.h"

namespace tq {

bool SetCommDataByOption() {
  return RunPacker("SetCommDataByOption", [] {
    // The const copies make the walk see read-only fields, so packing reads gRadioData and never
    // changes it.
    const OptionData option = gRadioData.Signal.Option;
    const DTMFData dtmf = gRadioData.Signal.DTMF;
    const RadioData& data = gRadioData;
    PackWalk walk = PackImage();
    OptionFields(option, dtmf, data, walk);
  });
}

void GetCommDataByOption() {
  UnpackWalk walk = UnpackImage();
  OptionFields(gRadioData.Signal.Option, gRadioData.Signal.DTMF, gRadioData, walk);
}

namespace {
int VfoAddress(int rBand) { return rBand == 1 ? kVfoA : kVfoB; }
}  // namespace

bool SetCommDataByVFO(int rBand) {
  // Any band other than 1 or 2 packs nothing and reports success.
  if (rBand != 1 && rBand != 2) return true;
  return RunPacker("SetCommDataByVFO", [rBand] {
    const std::array<int16_t, 37> settings = gRadioData.HyperBlocks[size_t(rBand - 1)].Settings;
    // Packed aside first, so a refused record leaves the image as it was.
    std::array<uint8_t, kVfoRecordSize> record{};
    PackWalk walk{std::span(record)};
    VfoFields(rBand, settings, std::as_const(gRadioData.Signal.Option), std::as_const(gRadioData.Notes),
              std::as_const(gRadioData.VfoExtra[size_t(rBand - 1)]), walk);
    // Untouched bytes keep the image's values, for example bytes 12 and 15, and byte 8 of band 2
    // when DisplayStyle is 0.
    for (int i = 0; i < kVfoRecordSize; ++i)
      if (walk.Touched(i)) gRadioImage[size_t(VfoAddress(rBand) + i)] = record[size_t(i)];
  });
}

void GetCommDataByVFO(int rBand) {
  // Any other band leaves the data unchanged.
  if (rBand != 1 && rBand != 2) return;
  // S5 and S6 do not travel: the copy keeps them.
  std::array<int16_t, 37> settings = gRadioData.HyperBlocks[size_t(rBand - 1)].Settings;
  // Band 1 reads from kVfoA and band 2 from kVfoB.
  UnpackWalk walk{std::span<const uint8_t>(&gRadioImage[size_t(VfoAddress(rBand))], kVfoRecordSize)};
  VfoFields(rBand, settings, gRadioData.Signal.Option, gRadioData.Notes, gRadioData.VfoExtra[size_t(rBand - 1)],
            walk);
  gRadioData.HyperBlocks[size_t(rBand - 1)].Settings = settings;
}

}  // namespace tq
