/*
 * Defines the program-wide settings that core/app_globals.h declares, each starting at the value
 * it holds until start-up or a later command replaces it.
 */
#include "core/app_globals.h"

namespace tq {

int32_t gUserLCID = 0;
std::string gUserDecimal = ".";
int gLanguage = 1;
std::string gLangFile = "english.ini";
std::string gLangPath = "\\language\\english.ini";
int gIsVista = 0;
bool gIsFirstRun = false;
int gFactoryFres = 0;
int gInitFromMenu = 0;
double gTVFreLow = 10.0;
double gTVFreHigh = 999.0;
std::string gProductName = "TQ_406N";
std::string gModelName = "TQ-406N";
std::string gDataVersion = "V200";
bool gScanMenuOn = false;
bool gAlertMenuOn = true;
bool gHelpReady = true;
std::string gHelpFile;
// Value-initialized, so all four entries start at zero.
std::array<int16_t, 4> gFunEnable{};

}  // namespace tq
