#pragma once
// Settings of the link and what the last identification reported, global for the whole run
// (start-up gives them their values).
#include <string>

namespace tq {

extern int gComPort;               // serial port number used by the link
extern int gHandshaking;
extern int gStopBit;
extern std::string gPassWord;      // programming password typed in the password dialog
extern long gEchoLen;              // bytes of the echo ahead of each reply
extern long gReadBlockSize;
extern long gWriteBlockSize;
extern int gRadioKilled;           // -1 when the last identification reported a killed radio
extern int gRadioStunned;          // -1 when it reported a stunned radio
extern int gRadioBandType;         // band-variant byte of the last identification

// Forgets what the last identification reported of the radio (killed, stunned); File New
// calls it through its hook.
void ClearRadioReport();

}  // namespace tq
