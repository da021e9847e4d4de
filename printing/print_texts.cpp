/*
 * Defines the printout's two-language text tables and fills them in InitPrintText, which must run
 * before LangPick reads any of them. Each table holds an empty first entry, then the English and
 * then the Chinese text.
 */
#include "printing/print_texts.h"

namespace tq {

LangTable gPrtTextFileName;
LangTable gPrtTextSelectAll;
LangTable gPrtTextClearAll;
LangTable gPrtTextSet;
LangTable gPrtTextItem0;
LangTable gPrtTextItem1;
LangTable gPrtTextItem2;
LangTable gPrtTextItem3;
LangTable gPrtTextItem4;
LangTable gPrtTextItem5;
LangTable gPrtTextItem6;
LangTable gPrtTextItem7;
LangTable gPrtTextItem8;
LangTable gPrtTextTitle;
LangTable gPrtTextOK;
LangTable gPrtTextCancel;
LangTable gPrtTextModelType;
LangTable gPrtTextFrequency;
LangTable gPrtTextSelectPrompt;
LangTable gPrtTextFailed;
std::array<LangTable, 3> gPrtTextOnOff;

void InitPrintText() {
  gPrtTextFileName = {"", "File Name", "文件名"};
  // The "&" marks the button's access key; the Chinese captions put the key letter in brackets
  // after the text.
  gPrtTextSelectAll = {"", "Select &All", "选择所有(&A)"};
  gPrtTextClearAll = {"", "&Clear All", "清除所有(&C)"};
  gPrtTextSet = {"", "&Set", "设置(&S)"};
  gPrtTextItem0 = {"", "Channel Infomation", "信道信息"};
  gPrtTextItem1 = {"", "VHF Channel Infomation", "VHF信道信息"};
  gPrtTextItem2 = {"", "Radio Channel Infomation", "Radio信道信息"};
  gPrtTextItem3 = {"", "Option", "功能设定"};
  gPrtTextItem4 = {"", "DTMF", "DTMF"};
  gPrtTextItem5 = {"", "2Tone", "2Tone"};
  gPrtTextItem6 = {"", "5Tone", "5Tone"};
  gPrtTextItem7 = {"", "Communication Book", "通信簿"};
  gPrtTextItem8 = {"", "Embedded Message", "嵌入信息"};
  gPrtTextTitle = {"", "TQ_406N Radio Programming Information", "TQ_406N 对讲机编程信息"};
  gPrtTextOK = {"", "&OK", "确定(&O)"};
  gPrtTextCancel = {"", "&Cancel", "取消(&C)"};
  gPrtTextModelType = {"", "Model Type", "机型类型"};
  gPrtTextFrequency = {"", "Frequency", "频率"};
  gPrtTextSelectPrompt = {"", "Please select printing items.", "请选择打印项目。"};
  gPrtTextFailed = {"", "Printing failed. Nothing was printed.", "打印失败，未打印任何内容。"};
  // Clearing all three first leaves index 0, the value -1, as a default table.
  gPrtTextOnOff = {};
  // Indexed by stored value plus one, as SwitchText reads it.
  gPrtTextOnOff[1] = {"", "OFF", "关"};  // value 0
  gPrtTextOnOff[2] = {"", "ON", "开"};   // value 1
}

}  // namespace tq
