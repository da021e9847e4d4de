#pragma once
// The option area with the power-on password and the welcome text, and the VFO records of
// band 1 (hyper set 1's settings words) and band 2 (hyper set 2); their fields are in
// link/option_layout.h.

namespace tq {

// A field that does not fit its byte, a scrambler value outside 0..65535 stops it with
// "SetCommDataByOptionError". False on failure.
bool SetCommDataByOption();
void GetCommDataByOption();

// rBand 1 or 2. A settings word that does not fit its byte (channel words: 0..32767) stops it
// with "SetCommDataByVFOError". False on failure.
bool SetCommDataByVFO(int rBand);
void GetCommDataByVFO(int rBand);

}  // namespace tq
