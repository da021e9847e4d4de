#include "main_window/window_texts.h"

#include <set>
#include <stdexcept>
#include <string>

#include "core/grid_columns.h"

namespace tq {
namespace {

constexpr MenuText kMenuTexts[] = {
    {"mnuFile", {1000, "&File"}},
    {"mnuFileNew", {1001, "&New"}},
    {"mnuFileOpen", {1002, "&Open..."}},
    {"mnuFileSave", {1003, "&Save"}},
    {"mnuFileSaveAs", {1004, "Save &As..."}},
    {"mnuFilePrint", {1005, "&Print..."}},
    {"mnuFileExit", {1006, "E&xit"}},
    {"MnuModel", {1060, "&Model"}},
    {"MnuModelInfo", {1061, "Band &variant..."}},
    {"mnuEdit", {1010, "&Edit"}},
    {"mnuEditCH", {1011, "&Channels"}},
    {"mnuEditCH_Normal", {1070, "&Normal channels"}},
    {"mnuEditCH_Limit", {1071, "&Limit channels"}},
    {"mnuEditCH_Hyper1", {1072, "Hyper channels set &1"}},
    {"mnuEditCH_Hyper2", {1073, "Hyper channels set &2"}},
    {"MnuViewRadio", {1022, "T&V frequencies"}},
    {"MnuViewSetMode", {1021, "&Options..."}},
    {"MnuViewDTMF", {1023, "&DTMF..."}},
    {"MnuView2Tone", {1024, "&2-Tone..."}},
    {"MnuView5Tone", {1025, "&5-Tone..."}},
    {"MnuViewScan", {2401, "&Scan..."}},
    {"MnuViewAlert", {2601, "&Alert..."}},
    {"MnuCommBook", {1804, "Communication &book..."}},
    {"MnuViewNote", {3301, "&Notes..."}},
    {"MnuEMg", {1028, "Read &embedded information"}},
    {"mnuTestData", {8001, "&Test data..."}},
    {"MnuCHBatch", {1029, "C&hannel batch edit..."}},
    {"MnuSet", {1030, "&Settings"}},
    {"MnuSetCom", {1031, "Serial &port..."}},
    {"MnuSetLanguage", {1032, "&Language..."}},
    {"MnuSetInit", {1033, "&Init"}},
    {"mnuPro", {1040, "&Program"}},
    {"mnuProRead", {1041, "&Read from radio"}},
    {"MnuProWrite", {1042, "&Write to radio"}},
    {"MnuProPassWord", {1043, "&Password..."}},
    {"MnuView", {1020, "&View"}},
    {"MnuViewToolBar", {1026, "&Tool bar"}},
    {"MnuViewStatusBar", {1027, "&Status bar"}},
    {"MnuHelp", {1050, "&Help"}},
    {"MnuHelpContent", {1051, "&Contents"}},
    {"MnuHelpAbout", {1052, "&About..."}},
};

constexpr TreeNodeText kTreeNodeTexts[] = {
    {"N0", nullptr, {0, nullptr}},
    {"N1", "N0", {0, nullptr}},
    {"N100", "N1", {5070, "Normal channels"}},
    {"N101", "N1", {5071, "Limit channels"}},
    {"N102", "N1", {5072, "Hyper set 1"}},
    {"N103", "N1", {5073, "Hyper set 2"}},
    {"N4", "N0", {5021, "Options"}},
    {"N5", "N0", {5023, "DTMF"}},
    {"N6", "N0", {5024, "2-Tone"}},
    {"N7", "N0", {5025, "5-Tone"}},
    {"N10", "N0", {2400, "Scan"}},
    {"N11", "N0", {2600, "Alert"}},
    {"N8", "N0", {5804, "Communication book"}},
    {"N15", "N0", {3300, "Notes"}},
    {"N9", "N0", {5028, "Embedded information"}},
    {"N14", "N0", {8000, "Test data"}},
};

constexpr BuiltInText kNone{0, nullptr};
constexpr BuiltInText kTone{1107, "CTC/DCS"};

constexpr ColumnHeading kChannelColumnHeadings[] = {
    {kColumnLabel, {3006, "CH"}, kNone},
    {kColumnRxFre, {1101, "RX Freq"}, kNone},
    {kColumnTxFre, {1140, "TX Freq"}, kNone},
    {kColumnName, {1103, "Name"}, kNone},
    {kColumnStep, {1104, "Step"}, kNone},
    {kColumnWN, {1106, "W/N"}, kNone},
    {kColumnUnused, {1108, "Reserved"}, kNone},
    {kColumnPower, {1109, "Power"}, kNone},
    {kColumnDecodeTone, kTone, {1112, "Decode"}},
    {kColumnEncodeTone, kTone, {1113, "Encode"}},
    {kColumnOptSig, {1110, "Opt. Signal"}, kNone},
    {kColumnGroup, {4032, "Group"}, kNone},
    {kColumnEditor, {1117, "Edit"}, kNone},
};

static_assert(kChannelColumnHeadings[kColumnRxFre].column == kColumnRxFre);

constexpr CellWords kCellWords{{1200, "Narrow"}, {1201, "Wide"}, {1204, "Low"},   {1205, "High"},
                               {1221, "Mid"},    {1206, "OFF"},  {1755, "None"}, {4031, "Custom"}};

constexpr BuiltInText kCaptionFileWord{2012, "File"};

}  // namespace

std::span<const MenuText> MenuTexts() { return kMenuTexts; }

int MenuKeyOf(std::string_view rName) {
  for (const MenuText& item : kMenuTexts)
    if (rName == item.name) return item.caption.key;
  throw std::logic_error("no caption for the menu item " + std::string(rName));
}

std::span<const TreeNodeText> TreeNodeTexts() { return kTreeNodeTexts; }

std::span<const ColumnHeading> ChannelColumnHeadings() { return kChannelColumnHeadings; }

const BuiltInText& TvFrequencyHeading() { return kChannelColumnHeadings[kColumnRxFre].first; }

const CellWords& ChannelCellWords() { return kCellWords; }

const BuiltInText& CaptionFileWord() { return kCaptionFileWord; }

std::vector<BuiltInText> MainWindowTexts() {
  std::vector<BuiltInText> texts;
  std::set<int> seen;
  auto add = [&](const BuiltInText& rText) {
    if (rText.key > 0 && seen.insert(rText.key).second) texts.push_back(rText);
  };
  for (const MenuText& item : kMenuTexts) add(item.caption);
  for (const TreeNodeText& node : kTreeNodeTexts) add(node.text);
  for (const ColumnHeading& heading : kChannelColumnHeadings) {
    add(heading.first);
    add(heading.second);
  }
  add(TvFrequencyHeading());
  for (const BuiltInText& word : {kCellWords.narrow, kCellWords.wide, kCellWords.low, kCellWords.high,
                                  kCellWords.mid, kCellWords.off, kCellWords.noGroup, kCellWords.customTone})
    add(word);
  add(kCaptionFileWord);
  return texts;
}

}  // namespace tq
