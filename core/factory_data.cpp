#include "core/factory_data.h"

namespace tq {

int16_t gTestDataOn = 0;
std::array<uint8_t, 32> gTestData{};
std::array<uint8_t, 32> gTedData{};

}  // namespace tq
