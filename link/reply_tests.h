#pragma once
// Recognising the radio's replies. Each test takes every byte received (the echo of the
// command first) and skips gEchoLen echo bytes without comparing them; each demands an exact
// length, so a surplus or missing byte fails it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace tq {

using ReplyBytes = std::span<const uint8_t>;

// The number of echo bytes ahead of the reply (gEchoLen, never below 0).
size_t EchoLength();

bool IsAckReply(ReplyBytes rReply);    // echo + 06
bool IsRetryReply(ReplyBytes rReply);  // echo + 0A
bool IsLink(ReplyBytes rReply);        // echo + "V" "L" 06

// Block reply: "W" Ahi Alo N, N data bytes, checksum, 06. On success gives its address and N.
bool IsBlockReply(ReplyBytes rReply, int& rAddress, int& rLength);
// The password block (address 0x0060) while the exchange is at step 3.
bool IsPassWordReply(ReplyBytes rReply);
// The block of gCommAddr with gReadBlockSize data bytes.
bool IsReadReply(ReplyBytes rReply);
bool IsExpectedBlock(int rAddress, int rLength);

// Copies the data bytes of a recognised read reply into gRadioImage from gCommAddr on.
void StoreReadBlock(ReplyBytes rReply);

}  // namespace tq
