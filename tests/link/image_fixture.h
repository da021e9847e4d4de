#pragma once
// Fixtures of the radio image tests: a clean link state, random valid data models and
// channels, and helpers to look at image bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/records.h"

namespace tq::test {

// Resets the data model, the image and the link state the packers read.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A used channel with the given receive frequency (stored 9-digit text) and plain settings.
ChannelData PlainChannel(int rNo, const std::string& rRxFre);

// A random valid data model: every value in the range its editors give it, codes as long as
// their counts, the book sorted, hyper channels in scan mode 1 without group.
struct RandomModel {
  RadioData data;
  std::vector<ChannelData> channels;  // the normal list, in random order
};
RandomModel MakeRandomModel(std::mt19937& rRng, int rMaxChannels = 80);
// Puts a model into the live data (gRadioData, gChannels).
void MakeLive(const RandomModel& rModel);

// Fields the radio does not carry keep their values across a read: takes them from the packed
// model, so that the model unpacked over rLive can be compared with it.
void KeepWhatTheRadioDoesNotCarry(RandomModel& rLive, const RadioData& rPacked);

// Stores rValue in a fixed text as the editors do: a shorter value ends with a zero character.
template <size_t N>
void SetValue(Text<N>& rText, const std::string& rValue) {
  rText.Set(rValue.size() < N ? rValue + '\0' : rValue);
}

// The image bytes from rAddress on, as a vector.
std::vector<uint8_t> ImageBytes(int rAddress, int rCount);
void PutImageBytes(int rAddress, const std::vector<uint8_t>& rBytes);

// Installs a packer hook that fails the named packer, once, as if its data did not fit.
void FailPackerOnce(const std::string& rProcedure);

}  // namespace tq::test
