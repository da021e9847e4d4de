#pragma once
// The serial port search: tries every listed port with stop bits 1 and 2 and handshaking 0
// to 3, eight combinations a port, sending "PROGRAM" and then the identification request,
// each up to three times, until a TQ-406N answers. The combination found becomes the link's
// port settings and is written to "\language\mysetup.ini"; the link then goes on in the mode
// that asked for the search. It runs as link mode 9 (kCommPortSearch), in which the link
// hands every received frame and reply-timer tick to it.
//
// Nothing in the program starts a search: a caller would fill gSearchPorts,
// gSearchPortCount, gSearchReturnMode and gSearchReturnCaption, prepare the link for the
// returned mode, set gCommMode to kCommPortSearch and call TryNextPort(false).
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tq {

extern std::array<int16_t, 256> gSearchPorts;  // port numbers to try, in order
extern int16_t gSearchPortCount;               // entries of gSearchPorts in use
extern int16_t gSearchPos;                     // index of the port being tried
extern int16_t gSearchPort, gSearchHandshaking, gSearchStopBit;  // the combination tried
extern int16_t gSearchFound;                   // -1: a combination answered as another model
extern int16_t gFoundPort, gFoundHandshaking, gFoundStopBit;     // the first such combination
extern int32_t gSearchReturnMode;              // link mode to go on in: 1, 2 or 3
extern std::string gSearchReturnCaption;       // caption the progress dialog gets back

void PortSearchStep();        // a link answer (step 1) or identification (step 2) came
void SendSearchHandshake();   // "PROGRAM" on the combination being tried
void RetrySearchHandshake();  // fresh counters of 3, then SendSearchHandshake
void TryNextPort(bool rAdvance);  // the next combination that opens, probed; none left ends
bool OpenCommPort(int rPort, int rHandshaking, int rStopBit);  // false on any open error
bool CheckSearchedModel();    // the radio identified is a TQ-406N
void FinishPortSearch();      // no combination left
void SaveCommSetup();         // comPort, Handshaking and StopBit into the settings file

// The link's hooks while gCommMode is kCommPortSearch.
void PortSearchReply(std::span<const uint8_t> rReply);
void PortSearchTick();

}  // namespace tq
