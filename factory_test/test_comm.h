#pragma once
// The test-data exchange of the factory mode, run by the link session inside its exchanges:
// a read fetches the radio's 32 test bytes before its first memory block; a write opens the
// link with the factory request, takes the radio's bytes 0 and 1, writes all 32 bytes and
// then opens the link again with "PROGRAM" for the normal write.
#include <cstdint>
#include <span>

#include "link/link_session.h"

namespace tq {

extern int32_t gTestAddr;       // address of the current test block; above 31 the phase is over
extern int16_t gTestWriteDone;  // -1 once the write phase has sent its last block

void SendFactoryRequest();
void StartReadTestData();
void ReadTestDataBlock();
// A test-data reply: "W" Ahi Alo N, N data bytes (N at least 16), checksum, 06 after the
// echo, at an address whose 16 bytes lie within the test bytes, while a test read waits for
// it. Never in an embedded-information read.
bool IsTestDataReply(std::span<const uint8_t> rReply);
void StoreTestDataReply(std::span<const uint8_t> rReply);  // a read: all 16 bytes
void StoreTestDataHead(std::span<const uint8_t> rReply);   // a write: only bytes 0 and 1
void StartWriteTestData();
void WriteTestDataBlock();

// The operations above, and the port search's (factory_test/port_search.h), as the link
// session's factory hooks.
FactoryLink FactoryLinkHooks();

}  // namespace tq
