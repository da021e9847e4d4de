#include "core/app_globals.h"

namespace tq {

int32_t gUserLCID = 0;
std::string gUserDecimal = ".";
int gLanguage = 1;
std::string gLangFile = "english.ini";
std::string gLangPath = "\\language\\english.ini";
int gIsVista = 0;
bool gIsFirstRun = false;
int gComPort = 0;
int gHandshaking = 0;
int gStopBit = 0;
int gFactoryFres = 0;
int gInitFromMenu = 0;
int gTreeHidden = 0;
std::string gPassWord;
double gTVFreLow = 10.0;
double gTVFreHigh = 999.0;
std::string gProductName = "TQ_406N";
std::string gModelName = "TQ-406N";
std::string gDataVersion = "V200";
long gEchoLen = 0;
long gReadBlockSize = 16;
long gWriteBlockSize = 16;
bool gScanMenuOn = false;
bool gAlertMenuOn = true;
bool gHelpReady = true;
std::string gHelpFile;
std::array<int16_t, 4> gFunEnable{};
int gRadioKilled = 0;
int gRadioStunned = 0;
int gRadioBandType = 0;
int gClickRow = 0;
int gEditCol = 0;
int gTVRow = 0;
int gTVCol = 0;

}  // namespace tq
