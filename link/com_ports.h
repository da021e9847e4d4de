#pragma once
// The start-up check of the configured serial port against the ports present.
namespace tq {

// True when a present port has this number.
bool IsComPortPresent(int rPort);

// The number of the first present port, 0 when there is none.
int GetFirstComPort();

}  // namespace tq
