/*
 * Holds the link settings and the last identification report; ClearRadioReport resets killed and
 * stunned but leaves gRadioBandType.
 */
#include "link/link_settings.h"

namespace tq {

int gComPort = 0;
int gHandshaking = 0;
int gStopBit = 0;
std::string gPassWord;
long gEchoLen = 0;
long gReadBlockSize = 16;
long gWriteBlockSize = 16;
int gRadioKilled = 0;
int gRadioStunned = 0;
int gRadioBandType = 0;

void ClearRadioReport() {
  gRadioKilled = 0;
  gRadioStunned = 0;
}

}  // namespace tq
