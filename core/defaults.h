#pragma once
// New radio data: the defaults of every block, the default channels, File New and the
// init data files it overlays.
#include <functional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace tq {

// File New: clears the link's radio flags (through the hook below) and the grids' clipboard
// flags, names the data "new.dat"/"new.cb" without a file of their own, builds every default, one channel 1 at
// 430.0000 MHz, then overlays the init data file. Live data and images end up equal.
void NewRadioData();

// What File New calls first to forget the last radio's report (the link's killed and stunned
// flags); the composition root installs it. Returns the hook it replaces.
std::function<void()> SetNewDataHook(std::function<void()> rHook);

// The defaults of every block in order: DTMF, 2-Tone, 5-Tone, options, scan, alert, book,
// limit channels, hyper channels, notes.
void InitAllDefaults();
void InitDTMFDefaults();
void InitTwoToneDefaults();   // the 24 setting bytes only
void InitFiveToneDefaults();  // also FiveToneDecodeTime and the 2-Tone call list
void InitOptionDefaults();    // also BeepTone, ExtSpeaker, RepPtt
void InitScanDefaults();
void InitAlertDefaults();
void InitCommBookDefaults();
void InitLimitChannelDefaults();
void InitHyperChannelDefaults();
void ClearHyperBlockSettings(int rBlock);
void InitHyperChannel7To12Defaults();
void InitTVChannelDefaults();
void InitNoteDefaults();

// The hyper blocks' default channels 7 to 12 of one block, built like MakeDefaultChannel
// (also what a converted older data file gets).
void FillHyperChannels7To12(HyperBlock& rBlock);

// A default channel numbered rNo at rFreText MHz (scan mode 1, CTCSS indexes 20, own tone
// 151.1 Hz). rStore 0 appends it to gChannels, 1 stores it as hyper channel rNo of block
// rBlock, any other value stores nothing. Returns the channel built.
ChannelData MakeDefaultChannel(int rNo, std::string_view rFreText, int rStore, int rBlock);
// Channel 1 at 430.0000 MHz appended to the normal list.
void AddFirstChannel();
// Creates channel rNo in the list chosen by gEditType at 144.0000 MHz (scan mode 0, CTCSS
// indexes 0): the grid's first cell typed into an empty row.
void CreateChannelAt(int rNo);

// Chooses and loads the init data file ("\Init\<model>_<band>.dat", else the fallback
// "\Init\TQ-406N_0.dat"); with neither present the defaults stay.
void LoadInitData();

// Start-up values of the embedded information for today in the user's short date form.
void InitEmbeddedMessage();
// The same for a given day and strftime date pattern (tests use "%d/%m/%Y").
void InitEmbeddedMessageFor(int rYear, int rMonth, int rDay, const std::string& rDatePattern);

}  // namespace tq
