/*
 * Holds the main window's fixed text tables and hands them out. Menu object names, navigation tree
 * nodes and channel grid columns are each paired with language text numbers, and each accessor
 * returns a span over its constant table. MenuKeyOf looks a menu name up in its table, and
 * TvFrequencyHeading reads a single entry of the column table.
 */
#include "main_window/window_texts.h"

#include <stdexcept>
#include <string>

#include "core/grid_columns.h"

namespace tq {
namespace {

constexpr MenuText kMenuTexts[] = {
    {"mnuFile", 1000},
    {"mnuFileNew", 1001},
    {"mnuFileOpen", 1002},
    {"mnuFileSave", 1003},
    {"mnuFileSaveAs", 1004},
    {"mnuFilePrint", 1005},
    {"mnuFileExit", 1006},
    {"MnuModel", 1060},
    {"MnuModelInfo", 1061},
    {"mnuEdit", 1010},
    {"mnuEditCH", 1011},
    {"mnuEditCH_Normal", 1070},
    {"mnuEditCH_Limit", 1071},
    {"mnuEditCH_Hyper1", 1072},
    {"mnuEditCH_Hyper2", 1073},
    {"MnuViewRadio", 1022},
    {"MnuViewSetMode", 1021},
    {"MnuViewDTMF", 1023},
    {"MnuView2Tone", 1024},
    {"MnuView5Tone", 1025},
    {"MnuViewScan", 2401},
    {"MnuViewAlert", 2601},
    {"MnuCommBook", 1804},
    {"MnuViewNote", 3301},
    {"MnuEMg", 1028},
    {"mnuTestData", 8001},
    {"MnuCHBatch", 1029},
    {"MnuSet", 1030},
    {"MnuSetCom", 1031},
    {"MnuSetLanguage", 1032},
    {"MnuSetInit", 1033},
    {"mnuPro", 1040},
    {"mnuProRead", 1041},
    {"MnuProWrite", 1042},
    {"MnuProPassWord", 1043},
    {"MnuView", 1020},
    {"MnuViewToolBar", 1026},
    {"MnuViewStatusBar", 1027},
    {"MnuHelp", 1050},
    {"MnuHelpContent", 1051},
    {"MnuHelpAbout", 1052},
};

// Each entry gives a node's name, its parent's name (none for N0) and its text number. Every
// parent appears earlier in the table than its children.
constexpr TreeNodeText kTreeNodeTexts[] = {
    {"N0", nullptr, 0},
    {"N1", "N0", 0},
    {"N100", "N1", 5070},
    {"N101", "N1", 5071},
    {"N102", "N1", 5072},
    {"N103", "N1", 5073},
    {"N4", "N0", 5021},
    {"N5", "N0", 5023},
    {"N6", "N0", 5024},
    {"N7", "N0", 5025},
    {"N10", "N0", 2400},
    {"N11", "N0", 2600},
    {"N8", "N0", 5804},
    {"N15", "N0", 3300},
    {"N9", "N0", 5028},
    {"N14", "N0", 8000},
};

constexpr int kNone = 0;
constexpr int kTone = 1107;  // "CTC/DCS" above the decode and encode headings

// The two tone columns share kTone as their first heading word, and their third value carries the
// decode or encode word. Every other column has kNone there.
constexpr ColumnHeading kChannelColumnHeadings[] = {
    {kColumnLabel, 3006, kNone},
    {kColumnRxFre, 1101, kNone},
    {kColumnTxFre, 1140, kNone},
    {kColumnName, 1103, kNone},
    {kColumnStep, 1104, kNone},
    {kColumnWN, 1106, kNone},
    {kColumnUnused, 1108, kNone},
    {kColumnPower, 1109, kNone},
    {kColumnDecodeTone, kTone, 1112},
    {kColumnEncodeTone, kTone, 1113},
    {kColumnOptSig, 1110, kNone},
    {kColumnGroup, 4032, kNone},
    {kColumnEditor, 1117, kNone},
};

// TvFrequencyHeading indexes this table by kColumnRxFre, so that column's entry must sit at its
// own index. Reordering the rows would break the build here rather than return another column's
// heading.
static_assert(kChannelColumnHeadings[kColumnRxFre].column == kColumnRxFre);

constexpr CellWords kCellWords{1200, 1201, 1204, 1205, 1221, 1206, 1755, 4031};

constexpr int kCaptionFileWord = 2012;

}  // namespace

std::span<const MenuText> MenuTexts() { return kMenuTexts; }

int MenuKeyOf(std::string_view rName) {
  for (const MenuText& item : kMenuTexts)
    if (rName == item.name) return item.caption;
  // An unknown name throws a std::logic_error naming the item, not a default text number. The
  // search is linear over kMenuTexts.
  throw std::logic_error("no caption for the menu item " + std::string(rName));
}

std::span<const TreeNodeText> TreeNodeTexts() { return kTreeNodeTexts; }

std::span<const ColumnHeading> ChannelColumnHeadings() { return kChannelColumnHeadings; }

// Gives the receive frequency column's first heading word, 1101 in the table above.
int TvFrequencyHeading() { return kChannelColumnHeadings[kColumnRxFre].first; }

const CellWords& ChannelCellWords() { return kCellWords; }

int CaptionFileWord() { return kCaptionFileWord; }

}  // namespace tq
