/*
 * Starts the exchange idle, with nothing sent and writing allowed.
 */
#include "link/link_state.h"

namespace tq {

int32_t gCommMode = 0;
int16_t gCommStep = 0;
int32_t gCommAddr = 0;
int16_t gCommPercent = 0;
int16_t gFactoryLink = 0;
bool gWriteAllowed = true;

}  // namespace tq
