#pragma once
// Program-wide settings and state set at start-up (see core/startup for their values). The link
// keeps its own in link/link_settings.h, the main window its grid positions in
// main_window/grid_state.h.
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
extern int gFactoryFres;           // non-zero: init data keep all their channels
extern int gInitFromMenu;          // set while the Init command runs File New
extern double gTVFreLow;           // TV frequency limits in MHz
extern double gTVFreHigh;
extern std::string gProductName;   // names the init data file; replaced by each identification
extern std::string gModelName;     // model name in the caption and tree
extern std::string gDataVersion;   // "V200"; replaced by each identification
extern bool gScanMenuOn;           // the scan dialog is offered (never, by default)
extern bool gAlertMenuOn;          // the alert dialog is offered
extern bool gHelpReady;            // the help file is set and the help menu shown
extern std::string gHelpFile;      // the application's help file
extern std::array<int16_t, 4> gFunEnable;  // the record of "\Setting.ini"

}  // namespace tq
