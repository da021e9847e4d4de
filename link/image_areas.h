#pragma once
// Where each area of the data lies in the radio image (radio addresses), in address order:
//
//   0x0000-0x000F  kept across exchanges          0x0880  5-Tone empty-code bitmap (13 bytes)
//   0x0020         first block a read asks for     0x088D  2-Tone free-call bitmap (3 bytes)
//   0x0040-0x00DF  embedded information texts      0x08A0  alert settings
//   0x0100         channel flags, slots 0..759     0x08B0  scan settings
//   0x0500         hyper set 1 channels 11-12      0x08C0  user tones
//   0x0540         hyper set 1 channels 1-6        0x08E0  welcome text
//   0x0600         hyper set 2 channels 1-6        0x0900  5-Tone information codes
//   0x06C0         hyper set 2 channels 11-12      0x0B00  2-Tone calls, 16 bytes each
//   0x0700         options                         0x0C80  notes
//   0x0740/0x0760  VFO A / VFO B                   0x0D00  5-Tone list codes, 32 bytes each
//   0x0780         power-on password               0x1980  communication book IDs
//   0x0800         2-Tone settings                 0x1CA0  communication book names
//   0x0820         5-Tone settings (own ID 0x0825) 0x2000  channel records, slots 0..759
//   0x0860/0x0870  5-Tone PTT begin / end codes    0x7F00  hyper set 1 channels 7-10
//                                                  0x7F80  hyper set 2 channels 7-10
namespace tq {

// Channels (the record layout is in link/channel_packing.h).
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

// Embedded information texts (read only; the radio password lies inside, see frames.h).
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

// Transfers: a read's first phase runs from kReadStart up to the alert settings, where the
// skip list of its second phase is built; a write starts at the channel flags; the embedded
// information read ends at kEmbeddedEnd.
inline constexpr int kReadStart = 0x0020;
inline constexpr int kWriteStart = kChannelFlagBase;
inline constexpr int kReadSecondPhase = kAlert;
inline constexpr int kEmbeddedEnd = 0x00FF;

}  // namespace tq
