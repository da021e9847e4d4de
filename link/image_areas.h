#pragma once
// Where each area of the data lies in the radio image (radio addresses), in address order.
// Each area's fields are in one table in a link/…_layout.h file (named on the right).
//
//   0x0000-0x000F  kept across exchanges (factory test bytes 0x0000-0x001F)
//   0x0020         first block a read asks for
//   0x0040-0x00DF  embedded information texts, read only (password 0x006C-0x006F)  area_layout
//   0x0100-0x03F7  channel flags, slots 0..759                             channel_packing.cpp
//   0x0400-0x04FF  DTMF code memories, 16 bytes each                           signal_layout
//   0x0500-0x053F  hyper set 1 channels 11-12                                 channel_layout
//   0x0540-0x05FF  hyper set 1 channels 1-6                                   channel_layout
//   0x0600-0x06BF  hyper set 2 channels 1-6                                   channel_layout
//   0x06C0-0x06FF  hyper set 2 channels 11-12                                 channel_layout
//   0x0700-0x071F  options                                                     option_layout
//   0x0740/0x0760  VFO records of band 1 / band 2, 32 bytes each               option_layout
//   0x0780-0x0786  power-on password                                           option_layout
//   0x07A0-0x07AF  DTMF settings                                               signal_layout
//   0x07C0-0x07CF  DTMF kill and stun codes                                    signal_layout
//   0x0800-0x0817  2-Tone settings                                             signal_layout
//   0x0820-0x0835  5-Tone settings (own ID length 0x0823, own ID 0x0825)       signal_layout
//   0x0840/0x0850  DTMF PTT ID begin / end codes                               signal_layout
//   0x0860/0x0870  5-Tone PTT ID begin / end codes                             signal_layout
//   0x0880-0x088C  5-Tone empty-code bitmap                                  signal_packing.cpp
//   0x088D-0x088F  2-Tone free-call bitmap                                   signal_packing.cpp
//   0x08A0-0x08AC  alert settings                                                area_layout
//   0x08B0-0x08BD  scan settings                                                 area_layout
//   0x08C0-0x08DF  5-Tone user tones                                           signal_layout
//   0x08E0-0x08ED  welcome text                                                option_layout
//   0x0900-0x0AFF  5-Tone information codes, 32 bytes each                     signal_layout
//   0x0B00-0x0C7F  2-Tone calls, 16 bytes each                                 signal_layout
//   0x0C80-0x0CFF  notes, 8 bytes each                                           area_layout
//   0x0D00-0x197F  5-Tone list codes, 32 bytes each                            signal_layout
//   0x1980-0x1C9F  communication book IDs, 8 bytes each                          area_layout
//   0x1CA0-0x1FBF  communication book names, 8 bytes each                        area_layout
//   0x2000-0x7EFF  channel records, slots 0..759, 32 bytes each               channel_layout
//   0x7F00-0x7F7F  hyper set 1 channels 7-10                                  channel_layout
//   0x7F80-0x7FFF  hyper set 2 channels 7-10                                  channel_layout
// Every other byte holds the preset (below) and is read by nothing.
namespace tq {

// Channels (the record layout is in link/channel_layout.h, the flag byte in
// link/channel_packing.h).
inline constexpr int kChannelFlagBase = 0x0100;    // one flag byte per slot 0..759
inline constexpr int kChannelRecordBase = 0x2000;  // 32 bytes per slot 0..759
inline constexpr int kChannelRecordSize = 32;
inline constexpr int kNormalSlots = 750;           // slots 0..749: channels 1..750
inline constexpr int kLimitSlotFirst = 750;        // slots 750..759: limit channels 1..10
inline constexpr int kFlaggedSlots = 760;
inline constexpr int kHyperSlotFirst = 760;        // slots 760..783: hyper channels (no flags)
inline constexpr int kAllSlots = 784;
// Hyper channel records, by set (0, 1): channels 1-6, 7-10 and 11-12 lie apart.
inline constexpr int kHyperChannels1To6[2] = {0x0540, 0x0600};
inline constexpr int kHyperChannels7To10[2] = {0x7F00, 0x7F80};
inline constexpr int kHyperChannels11To12[2] = {0x0500, 0x06C0};

// Embedded information texts (read only; the radio password lies inside, see below).
inline constexpr int kEmbeddedInfo = 0x0040;

// DTMF code memories: 16 of 16 bytes (12 digit bytes, then the digit count).
inline constexpr int kDTMFCodes = 0x0400;
inline constexpr int kDTMFCodeSize = 16;

// Settings.
inline constexpr int kOption = 0x0700;
inline constexpr int kVfoA = 0x0740;
inline constexpr int kVfoB = 0x0760;
inline constexpr int kVfoRecordSize = 32;
inline constexpr int kPowerOnPassWord = 0x0780;
inline constexpr int kDTMFSettings = 0x07A0;
inline constexpr int kDTMFKillCode = 0x07C0;  // 7 digit bytes, then the digit count
inline constexpr int kDTMFStunCode = 0x07C8;
inline constexpr int kTwoToneSettings = 0x0800;
inline constexpr int kFiveToneSettings = 0x0820;
inline constexpr int kFiveToneOwnID = 0x0825;  // one digit a byte
inline constexpr int kDTMFPttIdBegin = 0x0840;  // 12 digit bytes, then the digit count
inline constexpr int kDTMFPttIdEnd = 0x0850;
inline constexpr int kFiveTonePttBegin = 0x0860;
inline constexpr int kFiveTonePttEnd = 0x0870;
inline constexpr int kFiveToneEmptyBitmap = 0x0880;  // 13 bytes, bit per list code
inline constexpr int kTwoToneFreeBitmap = 0x088D;    // 3 bytes, bit per call
inline constexpr int kAlert = 0x08A0;
inline constexpr int kScan = 0x08B0;
inline constexpr int kUserTones = 0x08C0;
inline constexpr int kWelcomeText = 0x08E0;

// Lists.
inline constexpr int kInfoCodes = 0x0900;     // 16 5-Tone info codes of 32 bytes
inline constexpr int kInfoCodeSize = 32;
inline constexpr int kTwoToneCalls = 0x0B00;  // 24 calls of 16 bytes
inline constexpr int kTwoToneCallSize = 16;
inline constexpr int kNotes = 0x0C80;
inline constexpr int kListCodes = 0x0D00;     // 100 5-Tone codes of 32 bytes
inline constexpr int kListCodeSize = 32;
inline constexpr int kBookIDs = 0x1980;
inline constexpr int kBookNames = 0x1CA0;

// The preset of every exchange (InitCommData): from kKeptBytes up to the channel flags zero,
// the flag block (with the 8 bytes after the last flag) 0xFF, the rest zero, then the two
// bitmaps and the 16 bytes after them 0xFF. Bytes 0x0000-0x000F keep what they held.
inline constexpr int kKeptBytes = 0x0010;
inline constexpr int kChannelFlagBlockEnd = 0x03FF;
inline constexpr int kBitmapBlockEnd = 0x089F;

// Blocks: the password block the exchange asks for at step 3 (the radio's password lies in
// its last four bytes, 0x006C-0x006F) and the highest block address of the image.
inline constexpr int kPassWordBlockAddress = 0x0060;
inline constexpr int kLastBlockAddress = 0x7FF0;

// Transfers: a read's first phase runs from kReadStart up to the alert settings, where the
// skip list of its second phase is built; a write starts at the channel flags; the embedded
// information read ends at kEmbeddedEnd.
inline constexpr int kReadStart = 0x0020;
inline constexpr int kWriteStart = kChannelFlagBase;
inline constexpr int kReadSecondPhase = kAlert;
inline constexpr int kEmbeddedEnd = 0x00FF;

}  // namespace tq
