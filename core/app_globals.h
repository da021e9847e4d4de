#pragma once
// Program-wide settings and state set at start-up (see core/startup for their values).
#include <array>
#include <cstdint>
#include <string>

namespace tq {

extern int32_t gUserLCID;          // the user's default locale
extern std::string gUserDecimal;   // the user's decimal separator at start
extern int gLanguage;              // 1 English, 2 Chinese
extern std::string gLangFile;      // "english.ini" or "chinese.ini"
extern std::string gLangPath;      // "\language\" + gLangFile
extern int gIsVista;               // never set on this platform
extern bool gIsFirstRun;
extern int gComPort;               // serial port number used by the link
extern int gHandshaking;
extern int gStopBit;
extern int gFactoryFres;           // non-zero: init data keep all their channels
extern int gInitFromMenu;          // set while the Init command runs File New
extern int gTreeHidden;
extern std::string gPassWord;      // programming password typed in the password dialog
extern double gTVFreLow;           // TV frequency limits in MHz
extern double gTVFreHigh;
extern std::string gProductName;   // names the init data file; replaced by each identification
extern std::string gModelName;     // model name in the caption and tree
extern std::string gDataVersion;   // "V200"; replaced by each identification
extern long gEchoLen;              // bytes of the echo ahead of each reply
extern long gReadBlockSize;
extern long gWriteBlockSize;
extern bool gScanMenuOn;           // the scan dialog is offered (never, by default)
extern bool gAlertMenuOn;          // the alert dialog is offered
extern bool gHelpReady;            // the help file is set and the help menu shown
extern std::string gHelpFile;      // the application's help file
extern std::array<int16_t, 4> gFunEnable;  // the record of "\Setting.ini"
extern int gRadioKilled;           // -1 when the last identification reported a killed radio
extern int gRadioStunned;          // -1 when it reported a stunned radio
extern int gRadioBandType;         // band-variant byte of the last identification

// Grid positions of the main window.
extern int gClickRow;
extern int gEditCol;
extern int gTVRow;
extern int gTVCol;

}  // namespace tq
