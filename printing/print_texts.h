#pragma once
// Built-in texts of the printout and its selection dialog, in both languages.
#include <array>

#include "core/lang_texts.h"

namespace tq {

extern LangTable gPrtTextFileName;
extern LangTable gPrtTextSelectAll;
extern LangTable gPrtTextClearAll;
extern LangTable gPrtTextSet;
extern LangTable gPrtTextItem0;
extern LangTable gPrtTextItem1;
extern LangTable gPrtTextItem2;
extern LangTable gPrtTextItem3;
extern LangTable gPrtTextItem4;
extern LangTable gPrtTextItem5;
extern LangTable gPrtTextItem6;
extern LangTable gPrtTextItem7;
extern LangTable gPrtTextItem8;
extern LangTable gPrtTextTitle;
extern LangTable gPrtTextOK;
extern LangTable gPrtTextCancel;
extern LangTable gPrtTextModelType;
extern LangTable gPrtTextFrequency;
extern LangTable gPrtTextSelectPrompt;
extern LangTable gPrtTextFailed;  // a job abandoned by an error

// ON/OFF texts by stored value (-1 to 1, kept at index value + 1) and language. Only the
// values 0 and 1 in English and Chinese have texts.
extern std::array<LangTable, 3> gPrtTextOnOff;

// Start-up, once: fills every table above.
void InitPrintText();

}  // namespace tq
